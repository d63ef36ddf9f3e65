/*
 * Performs one HTTP transfer with libcurl on a background thread while the game polls for its end.
 * The constructor fills an `Exchange` and hands it to the thread, which configures a handle,
 * drives the transfer, and writes the reply before it sets `ended`. Both sides share ownership, so
 * a destroyed request just sets `abandoned` and leaves the thread to finish by itself.
 */
#include "engine/net/http_request.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "engine/net/background.h"

namespace Engine {
namespace {

// Bounds how long a quiet transfer takes to notice that it was abandoned; activity on its socket
// ends the wait sooner.
constexpr int millisecondsBetweenChecks = 50;

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

HeaderList ListHeaders(const std::vector<std::string>& headers) {
    curl_slist* list = nullptr;
    for (const auto& header : headers) list = curl_slist_append(list, header.c_str());
    return {list, curl_slist_free_all};
}

}  // namespace

/// The reply belongs to the background thread until `ended` is set.
struct HttpRequest::Exchange {
    HttpOptions options;
    std::string authorities;  ///< a file of certificates to trust in place of the system's
    HttpReply reply;
    std::atomic<bool> ended = false;
    std::atomic<bool> abandoned = false;

    void Run() {
        // A function's static is initialised once even when several requests start together, and
        // the other threads wait until it is done.
        [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
        // libcurl keeps a pointer to this list without copying it, so it is declared before the
        // handle and outlives it.
        const HeaderList headers = ListHeaders(options.headers);
        const EasyHandle easy(curl_easy_init(), curl_easy_cleanup);
        Configure(easy.get(), headers.get());
        const CURLcode result = Transfer(easy.get());

        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        reply.status = static_cast<int>(status);
        // A transfer that broke off may have left part of a body, which must not pass for a reply.
        if (result != CURLE_OK) reply.body.clear();
        reply.error = Describe(result);
        // Has to come last: from here on the game's thread may read the reply, so nothing may
        // write to it.
        ended = true;
    }

    void Configure(CURL* easy, curl_slist* headers) {
        curl_easy_setopt(easy, CURLOPT_URL, options.url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeLimit.count()));
        // Keeps libcurl from using signals for its time-outs, which do not suit a program with
        // several threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Without this, running out of time still waits for a name server that does not answer.
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Exchange::Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        if (!authorities.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, authorities.c_str());
        // An empty string turns proxies off, whereas leaving the option unset lets libcurl take
        // one from the environment.
        if (IsLoopback()) curl_easy_setopt(easy, CURLOPT_PROXY, "");
        if (options.body) {
            // The body is not copied, so `options` must stay unchanged during the transfer. Its
            // size is given because it may contain zero bytes.
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body->size()));
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, options.body->data());
        }
    }

    /// A proxy named in the environment cannot reach this machine's own services.
    bool IsLoopback() const {
        const std::string_view host = std::string_view(options.url).substr(options.url.find(':') + 1);
        return host.starts_with("//127.0.0.1:") || host.starts_with("//localhost:");
    }

    // Uses the multi interface even for one handle, because its loop can look at `abandoned`
    // between steps. If the loop stops early there is no outcome message, and the result counts as
    // aborted.
    CURLcode Transfer(CURL* easy) const {
        const MultiHandle multi(curl_multi_init(), curl_multi_cleanup);
        curl_multi_add_handle(multi.get(), easy);
        int running = 1;
        while (!abandoned && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0)
            curl_multi_poll(multi.get(), nullptr, 0, millisecondsBetweenChecks, nullptr);

        int unread = 0;
        const CURLMsg* outcome = curl_multi_info_read(multi.get(), &unread);
        // Copied now, as the message does not survive the removal of the handle.
        const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
        curl_multi_remove_handle(multi.get(), easy);
        return result;
    }

    std::string Describe(CURLcode result) const {
        if (result == CURLE_WRITE_ERROR)
            return fmt::format("The reply is larger than {} bytes", options.maxReplyBytes);
        if (result != CURLE_OK) return curl_easy_strerror(result);
        // 204 / 100 is 2 and gives no error; 404 / 100 is 4 and gives "HTTP status 404".
        return reply.status / 100 == 2 ? "" : fmt::format("HTTP status {}", reply.status);
    }

    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        auto& exchange = *static_cast<Exchange*>(self);
        // Returning fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which
        // `Describe` reports as too large. A body of exactly the limit still passes.
        if (exchange.reply.body.size() + count > exchange.options.maxReplyBytes) return 0;
        exchange.reply.body.append(bytes, count);
        return count;
    }
};

HttpRequest::HttpRequest(HttpOptions options) : exchange(std::make_shared<Exchange>()) {
    exchange->options = std::move(options);
    // The websocket's OpenSSL heeds this by itself, and the two have to believe the same servers.
    if (const char* file = std::getenv("SSL_CERT_FILE")) exchange->authorities = file;
    RunInBackground([exchange = exchange] { exchange->Run(); });
}

HttpRequest::~HttpRequest() {
    // The pointer is null once the request has been moved from.
    if (exchange) exchange->abandoned = true;
}

bool HttpRequest::Poll() const { return exchange->ended; }

const HttpReply& HttpRequest::Reply() const {
    if (!Poll()) throw std::logic_error("the request has not ended yet");
    return exchange->reply;
}

}  // namespace Engine
