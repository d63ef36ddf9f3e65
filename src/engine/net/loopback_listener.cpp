/*
 * Serves one page to browsers on this machine, using non-blocking sockets and no thread. All
 * progress happens in `Poll`, so it has to be called repeatedly: it admits one connection, then
 * lets the visitors read or write as far as they can. A visitor collects its request, gets an
 * answer queued, and is dropped once that is sent; if it was given the page, `Poll` returns its
 * target.
 */
#include "engine/net/loopback_listener.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <cstring>
#include <list>
#include <sstream>

#include "engine/net/descriptor.h"

namespace Engine {
namespace {

// Limits both a single read and the header of a request: 16 << 10 is 16384 bytes.
constexpr size_t maxRequestBytes = 16 << 10;
constexpr size_t maxVisitors = 16;

/// A browser's connection. Browsers open spare ones that never say anything, so none is waited for.
struct Visitor {
    Descriptor socket;
    std::string request;
    std::string unsent;
    std::optional<std::string> target;  ///< set when the answer is the page
};

std::string Answer(std::string_view status, std::string_view page) {
    return fmt::format(
        "HTTP/1.1 {}\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: {}\r\n"
        "Connection: close\r\n\r\n{}",
        status, page.size(), page);
}

}  // namespace

struct LoopbackListener::Server {
    std::string path, page, error;
    uint16_t port = 0;
    Descriptor listener;
    std::list<Visitor> visitors;

    void Listen() {
        listener = Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        const int yes = 1;
        // Lets a restarted game take the same port while connections of its last run still linger
        // in the system.
        setsockopt(listener.Get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* name = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        // The tests stop at the first failure, so `errno` tells of that one. getsockname writes
        // the port actually bound into `address`, which is how port 0 becomes a real number.
        if (bind(listener.Get(), name, size) != 0 || listen(listener.Get(), maxVisitors) != 0 ||
            getsockname(listener.Get(), name, &size) != 0)
            error = fmt::format("Cannot listen on port {}: {}", port, std::strerror(errno));
        port = ntohs(address.sin_port);
    }

    void Admit() {
        Descriptor socket(accept4(listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (socket) visitors.push_back({std::move(socket)});
        // The seventeenth visitor pushes out the oldest, so idle spare connections cannot pile up.
        if (visitors.size() > maxVisitors) visitors.pop_front();
    }

    /// False when the visit is over.
    bool Serve(Visitor& visitor) const { return visitor.unsent.empty() ? Receive(visitor) : Send(visitor); }

    bool Receive(Visitor& visitor) const {
        char bytes[maxRequestBytes];
        const ssize_t count = recv(visitor.socket.Get(), bytes, sizeof bytes, 0);
        // Zero means that the browser hung up. EAGAIN means that nothing has arrived yet, so the
        // visit goes on; other errors end it.
        if (count <= 0) return count < 0 && errno == EAGAIN;
        visitor.request.append(bytes, count);
        // A blank line ends the header. Until it comes, the request may go on growing below the
        // limit.
        if (visitor.request.find("\r\n\r\n") == std::string::npos)
            return visitor.request.size() < maxRequestBytes;

        std::string method, target;
        // From "GET /done?code=7 HTTP/1.1" this takes "GET" and "/done?code=7"; the method is not
        // looked at.
        std::istringstream(visitor.request) >> method >> target;
        if (target.starts_with(path)) visitor.target = target;
        visitor.unsent = visitor.target ? Answer("200 OK", page) : Answer("404 Not Found", "");
        return Send(visitor);
    }

    static bool Send(Visitor& visitor) {
        const ssize_t count =
            send(visitor.socket.Get(), visitor.unsent.data(), visitor.unsent.size(), MSG_NOSIGNAL);
        if (count < 0) return errno == EAGAIN;
        // The system may take just a part; the rest waits for the next `Poll`.
        visitor.unsent.erase(0, count);
        return !visitor.unsent.empty();
    }
};

LoopbackListener::LoopbackListener(uint16_t port, std::string path, std::string page)
    : server(
          std::make_unique<Server>(Server{.path = std::move(path), .page = std::move(page), .port = port})) {
    server->Listen();
}

// Defined here because `Server` is incomplete in the header, and unique_ptr needs the whole type
// to delete it.
LoopbackListener::~LoopbackListener() = default;

const std::string& LoopbackListener::Error() const { return server->error; }

uint16_t LoopbackListener::Port() const { return server->port; }

std::optional<std::string> LoopbackListener::Poll() {
    server->Admit();
    for (auto visitor = server->visitors.begin(); visitor != server->visitors.end();) {
        if (server->Serve(*visitor)) {
            ++visitor;
            continue;
        }
        // Taken out before the visitor is erased. Returning at the first target leaves the
        // visitors after it for the next call.
        auto target = std::move(visitor->target);
        visitor = server->visitors.erase(visitor);
        if (target) return target;
    }
    return std::nullopt;
}

}  // namespace Engine
