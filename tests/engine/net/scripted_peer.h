#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/net/descriptor.h"

struct ssl_st;

namespace Engine::Testing {

/// Polls, in real time, until `done` holds. False if it never does.
bool Eventually(const std::function<bool()>& done);

Descriptor ConnectToLoopback(int port);

/// One end of a connection, used with calls that wait.
struct Line {
    int socket;
    ssl_st* tls = nullptr;

    void Write(const std::string& bytes) const;
    /// Fewer bytes if the other end hangs up.
    std::string Read(size_t count) const;
    std::string ReadHead() const;
    std::string ReadToEnd() const { return Read(std::string::npos); }
};

/// A server on a free loopback port that plays a script, byte for byte, to its first caller.
class ScriptedPeer {
public:
    using Script = std::function<void(const Line&)>;

    /// With `certifiedHost` it speaks TLS, under a self-signed certificate for that name.
    explicit ScriptedPeer(Script script, const std::string& certifiedHost = "");
    ~ScriptedPeer();

    std::string Url(const std::string& scheme, const std::string& host = "127.0.0.1") const;
    /// Has requests and websockets trust this peer's certificate for as long as it lives.
    void BecomeTrusted() const;

private:
    Descriptor listener;
    int port = 0;
    std::string certificateFile;
    std::thread thread;
};

}  // namespace Engine::Testing
