/*
 * Runs a websocket client on a background thread and exchanges events and texts with the game
 * through a mailbox guarded by a mutex. `Converse` parses the address and runs a `Session`, which
 * resolves, connects, encrypts if asked, upgrades and then reads until something ends it. `Send`
 * and `Close` leave their mail and call `wake`, which makes the session's own thread look at it in
 * `Flush`. Session state apart from the mailbox belongs to that one thread and needs no lock.
 */
#include "engine/net/web_socket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <mutex>
#include <regex>

#include "engine/net/background.h"

namespace Engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Tcp = asio::ip::tcp;
using Tls = asio::ssl::stream<Tcp::socket>;
using Error = boost::system::error_code;

constexpr std::chrono::milliseconds closeTimeLimit{500};
constexpr std::chrono::seconds silenceTimeLimit{60};
// One event more than this ends the connection, so a game that stops polling does not gather
// messages without bound.
constexpr size_t maxUnreadEvents = 1024;
constexpr size_t maxAddressLength = 2048;

struct Address {
    bool secure;
    std::string authority, host, port, target;
};

// Splits an address or throws. One that ends in "[::1]:9000?a=b" gives the host "::1", the port
// "9000" and the target "/?a=b". Without a port, wss takes 443 and ws takes 80. The length is
// tested first because std::regex can use much stack on a long text.
Address ParseAddress(const std::string& url) {
    const std::regex form(R"((wss?)://((?:\[([0-9a-fA-F:.]+)\]|([\w.-]+))(?::(\d+))?)([/?][!-~]*)?)");
    std::smatch parts;
    if (url.size() > maxAddressLength || !std::regex_match(url, parts, form))
        throw std::invalid_argument("Not a ws:// or wss:// address");
    const bool secure = parts[1] == "wss";
    const std::string target = parts[6];
    return {.secure = secure,
            .authority = parts[2],
            .host = parts[3].matched ? parts[3] : parts[4],
            .port = parts[5].matched ? parts[5].str() : (secure ? "443" : "80"),
            .target = target.starts_with('/') ? target : "/" + target};
}

/// What the game and the background thread pass to each other.
struct Mailbox {
    std::mutex mutex;
    std::deque<WebSocketEvent> events;
    std::deque<std::string> outgoing;
    bool closing = false;
    // Called with `mutex` held, so it must not lock it again.
    std::function<void()> wake;  ///< set while a session is there to look at the mail
};

/// The life of one connection, on the background thread. `Layer` is a plain or an encrypted socket.
template <class Layer>
class Session {
public:
    template <class... Security>
    Session(Mailbox& mailbox, const WebSocketOptions& options, Address address, Security&... security)
        : mailbox(mailbox), address(std::move(address)), stream(io, security...) {
        stream.read_message_max(options.maxMessageBytes);
        stream.auto_fragment(false);
        // Once the peer has said goodbye, it does not matter how tidily it hangs up.
        stream.control_callback([this](beast::websocket::frame_type frame, auto) {
            if (frame == beast::websocket::frame_type::close) peerLeft = true;
        });
        // The handshakes need no limit of their own, as `deadline` covers connecting and closing.
        // Pings let a quiet but living peer outlast the idle limit.
        stream.set_option(
            beast::websocket::stream_base::timeout{.handshake_timeout = beast::websocket::stream_base::none(),
                                                   .idle_timeout = silenceTimeLimit,
                                                   .keep_alive_pings = true});
        EndAfter(options.connectTimeLimit, {WebSocketEvent::Kind::Failed, "The connection timed out"});
        const std::lock_guard lock(mailbox.mutex);
        // Posting leaves `Flush` to the session's thread. Called directly, it would lock the mutex
        // that the caller already holds.
        mailbox.wake = [this] { asio::post(io, [this] { Flush(); }); };
    }

    ~Session() {
        // Callers use `wake` under this mutex, so after this none of them can reach `io`, which is
        // destroyed next.
        const std::lock_guard lock(mailbox.mutex);
        mailbox.wake = nullptr;
    }

    void Run() {
        resolver.async_resolve(address.host, address.port, [this](Error error, const auto& endpoints) {
            if (error) return Fail(error);
            asio::async_connect(beast::get_lowest_layer(stream), endpoints, Then(&Session::Secure));
        });
        // Picks up a `Close` that came before `wake` was set; texts stay queued until the socket
        // is open.
        Flush();
        io.run();
    }

private:
    /// A completion handler that goes on with `step` unless the operation failed.
    auto Then(void (Session::*step)()) {
        // The extra results, such as an endpoint or a byte count, are ignored, so one helper fits
        // all these operations.
        return [this, step](Error error, auto&&...) { error ? Fail(error) : (this->*step)(); };
    }

    void Secure() {
        // All of this has to precede the handshake: the name tells the server which certificate to
        // show, and the callback checks that certificate against the host.
        if constexpr (std::is_same_v<Layer, Tls>) {
            Tls& tls = stream.next_layer();
            SSL_set_tlsext_host_name(tls.native_handle(), address.host.c_str());
            tls.set_verify_mode(asio::ssl::verify_peer);
            tls.set_verify_callback(asio::ssl::host_name_verification(address.host));
            tls.async_handshake(Tls::client, Then(&Session::Upgrade));
        } else {
            Upgrade();
        }
    }

    void Upgrade() { stream.async_handshake(address.authority, address.target, Then(&Session::Open)); }

    void Open() {
        open = true;
        // When closing has begun, the timer already measures the time for that and must go on.
        if (!closing) deadline.cancel();
        Report({WebSocketEvent::Kind::Opened});
        Read();
        Flush();
    }

    void Read() { stream.async_read(incoming, Then(&Session::Deliver)); }

    void Deliver() {
        if (Report({WebSocketEvent::Kind::Message, beast::buffers_to_string(incoming.data())}) >
            maxUnreadEvents)
            return End({WebSocketEvent::Kind::Failed, "Too many messages"});
        // Reading appends to the buffer, so the last message would otherwise come back at the
        // front of the next.
        incoming.clear();
        Read();
    }

    /// Writes the next text that the game has sent or, when there is none, does the closing that it asked
    /// for.
    void Flush() {
        // Runs after a wake, after opening and after each finished write. Just one write may be
        // under way, hence `writing`. Queued texts go out first, one per round, and the close
        // frame follows when none is left. `writing` then stays true, so nothing is written after
        // it.
        std::unique_lock lock(mailbox.mutex);
        // The exchange starts the closing timer once, however often `Close` is called. Before the
        // socket is open, this shortens the wait for the connection to 500 ms.
        if (mailbox.closing && !std::exchange(closing, true))
            EndAfter(closeTimeLimit, {WebSocketEvent::Kind::Closed});
        if (!open || writing || (mailbox.outgoing.empty() && !closing)) return;
        writing = true;
        if (mailbox.outgoing.empty()) {
            lock.unlock();
            return stream.async_close(beast::websocket::normal,
                                      [this](Error) { End({WebSocketEvent::Kind::Closed}); });
        }
        // The write refers to this text until it completes, so it is kept in a member.
        written = std::move(mailbox.outgoing.front());
        mailbox.outgoing.pop_front();
        lock.unlock();
        stream.async_write(asio::buffer(written), Then(&Session::FinishWrite));
    }

    void FinishWrite() {
        writing = false;
        Flush();
    }

    void Fail(Error error) {
        // An error after either side has begun to close is just the connection going away.
        if (closing || peerLeft) return End({WebSocketEvent::Kind::Closed});
        End({WebSocketEvent::Kind::Failed, error.message()});
    }

    void EndAfter(std::chrono::milliseconds delay, WebSocketEvent last) {
        // Setting a new time cancels a pending wait, whose handler then gets an error and does
        // nothing, so a new deadline replaces the old one.
        deadline.expires_after(delay);
        deadline.async_wait([this, last = std::move(last)](Error cancelled) {
            if (!cancelled) End(last);
        });
    }

    void End(WebSocketEvent last) {
        // The first ending wins. Stopping `io` makes `Run` return after the current handler, so no
        // later event can follow the last one.
        if (io.stopped()) return;
        io.stop();
        Report(std::move(last));
    }

    /// Answers how many events wait to be read.
    size_t Report(WebSocketEvent event) {
        const std::lock_guard lock(mailbox.mutex);
        mailbox.events.push_back(std::move(event));
        return mailbox.events.size();
    }

    Mailbox& mailbox;
    Address address;
    // Declared before the resolver, the timer and the stream, which are built on it and must be
    // destroyed first.
    asio::io_context io;
    Tcp::resolver resolver{io};
    asio::steady_timer deadline{io};
    beast::websocket::stream<Layer, false> stream;
    beast::flat_buffer incoming;
    std::string written;
    bool open = false;
    bool writing = false;
    bool peerLeft = false;
    // The session's own copy of the mailbox's flag, readable without the lock.
    bool closing = false;
};

void Converse(Mailbox& mailbox, const WebSocketOptions& options) try {
    const Address address = ParseAddress(options.url);
    if (!address.secure) return Session<Tcp::socket>(mailbox, options, address).Run();

    // The session uses this context, so it has to outlive it.
    asio::ssl::context security(asio::ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(security.native_handle(), TLS1_2_VERSION);
    security.set_default_verify_paths();
    Session<Tls>(mailbox, options, address, security).Run();
} catch (const std::exception& error) {
    // An exception that left the thread would end the program, so a bad address or a failed set-up
    // becomes an event. The session is gone by now and its lock released.
    const std::lock_guard lock(mailbox.mutex);
    mailbox.events.push_back({WebSocketEvent::Kind::Failed, error.what()});
}

}  // namespace

struct WebSocket::Connection : Mailbox {};

WebSocket::WebSocket(WebSocketOptions options) : connection(std::make_shared<Connection>()) {
    // The thread shares the mailbox, so it can finish closing after the `WebSocket` is destroyed.
    RunInBackground([mailbox = connection, options = std::move(options)] { Converse(*mailbox, options); });
}

WebSocket::~WebSocket() {
    if (connection) Close();
}

std::optional<WebSocketEvent> WebSocket::Poll() {
    const std::lock_guard lock(connection->mutex);
    if (connection->events.empty()) return std::nullopt;
    WebSocketEvent event = std::move(connection->events.front());
    connection->events.pop_front();
    return event;
}

void WebSocket::Send(std::string text) {
    const std::lock_guard lock(connection->mutex);
    connection->outgoing.push_back(std::move(text));
    // Without a session there is nothing to wake: a text sent before it exists waits in the queue,
    // and one sent after its end stays there.
    if (connection->wake) connection->wake();
}

void WebSocket::Close() {
    const std::lock_guard lock(connection->mutex);
    connection->closing = true;
    if (connection->wake) connection->wake();
}

}  // namespace Engine
