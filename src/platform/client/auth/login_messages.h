#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace VexloServices {

/// What follows the login page's address. The page expects the values as they are, without escapes.
std::string LoginQuery(std::string_view roomId, std::string_view gameId, std::string_view redirectUrl);

/// The room of the notifications socket in which one sign-in is answered.
struct SocketRoomData {
    std::string room;
};

/// What is sent on the notifications socket as it opens, to join a room.
struct SocketMessage {
    std::string Event = "connect:room";
    SocketRoomData data;

    std::string ToJson() const;
};

/// The token in a frame of the notifications socket: empty when the frame says that the user has left, and
/// nothing for any other frame.
std::optional<std::string> TokenInSocketMessage(std::string_view frame);
/// The undecoded "token" in an address's query; nothing when there is none, or when a key repeats.
std::optional<std::string> TokenInLink(std::string_view address);

}  // namespace VexloServices
