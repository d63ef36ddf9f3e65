#include "engine/system/single_instance.h"

#include <fmt/format.h>
#include <sys/socket.h>
#include <sys/un.h>

namespace Engine {
namespace {

constexpr size_t maxLinkBytes = 16 << 10;
constexpr int maxWaitingLaunches = 16;
constexpr int claimAttempts = 3;

/// A name in Linux's abstract socket namespace, which has no files and frees a name with its holder.
sockaddr_un NameFor(const std::filesystem::path& folder) {
    std::error_code error;
    const auto resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, error), error);
    const size_t digest = std::hash<std::string>()(((error ? folder : resolved) / "").string());
    sockaddr_un name{.sun_family = AF_UNIX};
    fmt::format_to(name.sun_path + 1, "verdan-blocks/{}/{:x}", geteuid(), digest);
    return name;
}

/// Any user can take or call an abstract name, and a link may carry a token.
bool IsOurUser(const Descriptor& socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(socket.Get(), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == geteuid();
}

}  // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder, const std::string& link) {
    const sockaddr_un name = NameFor(dataFolder);
    const auto* address = reinterpret_cast<const sockaddr*>(&name);
    // The holder may be just starting or just ending. If it never answers, playing beats refusing to start.
    for (int attempt = 0; attempt < claimAttempts; ++attempt) {
        Descriptor line(socket(AF_UNIX, SOCK_SEQPACKET | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
        if (bind(line.Get(), address, sizeof name) == 0 && listen(line.Get(), maxWaitingLaunches) == 0) {
            listener = std::move(line);
            return;
        }
        if (connect(line.Get(), address, sizeof name) == 0 && IsOurUser(line)) {
            send(line.Get(), link.data(), link.size(), MSG_NOSIGNAL);
            first = false;
            return;
        }
        usleep(10'000);
    }
}

std::optional<std::string> SingleInstance::Poll() {
    if (!listener) return std::nullopt;
    Descriptor arrival(accept4(listener.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (arrival && IsOurUser(arrival)) callers.push_back(std::move(arrival));

    for (auto caller = callers.begin(); caller != callers.end(); ++caller) {
        char link[maxLinkBytes];
        const ssize_t length = recv(caller->Get(), link, sizeof link, MSG_TRUNC);
        if (length < 0 && errno == EAGAIN) continue;
        callers.erase(caller);
        return length > 0 && length <= std::ssize(link) ? std::string(link, length) : "";
    }
    return std::nullopt;
}

}  // namespace Engine
