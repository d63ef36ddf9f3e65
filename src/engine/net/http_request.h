#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// What to ask of a web service. Only http and https are spoken, certificates are verified, and
/// redirections are not followed.
struct HttpOptions {
    std::string url;
    std::optional<std::string> body;                                 ///< a POST with one, a GET without
    std::vector<std::string> headers;                                ///< each as "Name: value"
    std::chrono::milliseconds timeLimit = std::chrono::seconds(15);  ///< real time, for the whole exchange
    size_t maxReplyBytes = 1 << 20;
};

/// How a request ended.
struct HttpReply {
    int status = 0;    ///< 0 when no service answered
    std::string body;  ///< kept for an error status too
    /// Why it failed: unreachable, too slow, too large, or a status outside 200-299. Empty on success.
    std::string error;

    bool Succeeded() const { return error.empty(); }
};

/// One request, sent as it is created and abandoned as it is destroyed. Nothing here waits.
class HttpRequest {
public:
    explicit HttpRequest(HttpOptions options);
    HttpRequest(HttpRequest&&) noexcept = default;
    ~HttpRequest();

    /// True once the request has ended, well or badly.
    bool Poll() const;
    /// Throws until `Poll` has answered true.
    const HttpReply& Reply() const;

private:
    struct Exchange;
    std::shared_ptr<Exchange> exchange;  // shared with the thread that does the waiting
};

}  // namespace Engine
