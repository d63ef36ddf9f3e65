#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Engine {

/// A web server on 127.0.0.1 that shows one page, for a browser to hand something back to the game.
/// It listens until it is destroyed. Nothing here waits.
class LoopbackListener {
public:
    /// Answers requests whose address begins with `path` with the HTML text `page`, and others with 404.
    /// Port 0 takes any free port.
    LoopbackListener(uint16_t port, std::string path, std::string page);
    ~LoopbackListener();

    /// Why it could not listen; empty when it does.
    const std::string& Error() const;
    uint16_t Port() const;
    /// The path and query, undecoded, of the next request that has been answered with the page.
    std::optional<std::string> Poll();

private:
    struct Server;
    std::unique_ptr<Server> server;
};

}  // namespace Engine
