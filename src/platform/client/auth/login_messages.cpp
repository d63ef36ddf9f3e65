/*
 * Builds the query for the login page and finds the token in what comes back, be it a socket frame
 * or a link. Both readers tell "no answer", which is nothing, from an empty token, which callers
 * take to mean that the player has left.
 */
#include "platform/client/auth/login_messages.h"

#include <fmt/format.h>
#include <boost/algorithm/string/split.hpp>

#include "platform/client/utils/json.h"

namespace VexloServices {

using namespace VexloUtils;

namespace {

constexpr const char* redirectUrlQueryName = "success_url";
constexpr const char* gameIdQueryName = "game_id";
constexpr const char* socketEnabledQueryName = "ws_enabled";
constexpr const char* socketRoomIdQueryName = "roomId";
constexpr const char* socketEventTokenName = "token";
constexpr const char* socketEventDisconnectedType = "user:disconnected";

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    boost::split(pieces, text, [=](char c) { return c == separator; });
    return pieces;
}

}  // namespace

std::string LoginQuery(std::string_view roomId, std::string_view gameId, std::string_view redirectUrl) {
    std::string query = fmt::format("?{}=true&{}={}", socketEnabledQueryName, socketRoomIdQueryName, roomId);
    // A game without an id leaves the whole pair out, so the page does not get an empty value.
    if (!gameId.empty()) query += fmt::format("&{}={}", gameIdQueryName, gameId);
    return query + fmt::format("&{}={}", redirectUrlQueryName, redirectUrl);
}

std::string SocketMessage::ToJson() const {
    return Compact({{"data", {{"room", data.room}}}, {"event", Event}});
}

std::optional<std::string> TokenInSocketMessage(std::string_view frame) {
    const Json message = Json::parse(frame, nullptr, false);
    // A frame that does not parse gives a discarded value, which is no object. One member that is
    // not text rules the frame out: {"token":"a","n":1} gives nothing.
    if (!message.is_object() || !std::ranges::all_of(message, &Json::is_string)) return std::nullopt;
    if (auto token = TextMember(message, socketEventTokenName)) return token;
    if (TextMember(message, "type") == socketEventDisconnectedType) return "";
    return std::nullopt;
}

std::optional<std::string> TokenInLink(std::string_view address) {
    // The fragment goes first, so that a '?' or a token behind the '#' is not read as part of the
    // query.
    address = address.substr(0, address.find('#'));
    const size_t mark = address.find('?');
    if (mark == std::string_view::npos) return std::nullopt;

    std::map<std::string, std::string> values;
    for (const std::string& part : Split(address.substr(mark + 1), '&')) {
        std::vector<std::string> pieces = Split(part, '=');
        // Both pieces are read below, so a part without '=' gets an empty value: "token" reads
        // like "token=".
        pieces.resize(2);
        // With "token=a&token=b" it would be unclear which one counts, so neither does.
        if (!values.emplace(pieces[0], pieces[1]).second) return std::nullopt;
    }
    const auto token = values.find(socketEventTokenName);
    return token == values.end() ? std::nullopt : std::optional(token->second);
}

}  // namespace VexloServices
