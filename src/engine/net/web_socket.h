#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

struct WebSocketOptions {
    std::string url;  ///< ws://, or wss:// with the certificate verified
    std::chrono::milliseconds connectTimeLimit = std::chrono::seconds(15);  ///< real time
    size_t maxMessageBytes = 64 << 10;
};

/// Something that happened to a socket: at most one `Opened`, then any messages, then exactly one
/// `Closed` or `Failed`.
struct WebSocketEvent {
    enum class Kind { Opened, Message, Closed, Failed };

    Kind kind;
    std::string text;  ///< the message, or the reason for the failure
};

/// A websocket client that connects as it is created and closes as it is destroyed. Nothing here waits.
class WebSocket {
public:
    explicit WebSocket(WebSocketOptions options);
    WebSocket(WebSocket&&) noexcept = default;
    ~WebSocket();

    /// Takes the oldest event off the queue. Call it until it has none.
    std::optional<WebSocketEvent> Poll();
    /// Sends a text frame, as soon as the socket is open.
    void Send(std::string text);
    /// Starts closing, after whatever was sent. `Closed` follows within a second.
    void Close();

private:
    struct Connection;
    std::shared_ptr<Connection> connection;  // shared with the thread that does the waiting
};

}  // namespace Engine
