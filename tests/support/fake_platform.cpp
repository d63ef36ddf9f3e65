/*
 * Imitates the login, chain, record and tracking services with a single loopback server that runs
 * only while Poll is called. Each connection carries one HTTP request, which is either upgraded to
 * a WebSocket, where the first message counts as a login, or answered by Answer and closed. Answer
 * records the request, offers it to `intercept`, and then builds a reply from the public avatars,
 * items and records. Id tokens are signed with a key made at run time, whose public half goes into
 * the settings file, so the two match.
 */
#include "support/fake_platform.h"

#include <boost/algorithm/hex.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <jwt/jwt.hpp>

#include <fstream>
#include <list>

namespace Testing {

namespace beast = boost::beast;
namespace http = beast::http;
using boost::asio::ip::tcp;
using nlohmann::json;

namespace {

struct KeyPair {
    std::string privatePem, publicPem;

    KeyPair() {
        const jwt::EC_PKEY_uptr key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), jwt::ev_pkey_deletor);
        // No cipher and no passphrase are given, so the key is written as plain PEM, which IdToken
        // can pass straight to the signer.
        privatePem = Written([&](BIO* out) {
            PEM_write_bio_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        });
        publicPem = Written([&](BIO* out) { PEM_write_bio_PUBKEY(out, key.get()); });
    }

    static std::string Written(const std::function<void(BIO*)>& write) {
        const jwt::BIO_uptr out(BIO_new(BIO_s_mem()), jwt::bio_deletor);
        write(out.get());
        // The text is sized by what the memory BIO holds, which must be asked before the read
        // drains it.
        std::string text(BIO_ctrl_pending(out.get()), '\0');
        BIO_read(out.get(), text.data(), static_cast<int>(text.size()));
        return text;
    }
};

const KeyPair& Keys(bool strangers) {
    // Both pairs are made at the first call and last as long as the process, so tokens and
    // VerificationKey agree across all FakePlatform objects.
    static const KeyPair ours, theirs;
    return strangers ? theirs : ours;
}

std::string Base64(const std::string& text) { return jwt::base64_encode(text.data(), text.size()); }

std::string Base64Url(const std::string& text) {
    std::string encoded = Base64(text);
    // The conversion works in place and returns a shorter length once the padding is gone: "YQ=="
    // becomes "YQ", 4 characters to 2.
    encoded.resize(jwt::base64_uri_encode(encoded.data(), encoded.size()));
    return encoded;
}

std::string QueryValue(const std::string& target, const std::string& key) {
    // The key must be present, and the value is returned without percent-decoding. In
    // "/a?offset=20&limit=10" the value of "offset" starts at 10 and ends before the '&' at 12;
    // for the last parameter the missing '&' makes substr run to the end.
    const size_t start = target.find(key + "=") + key.size() + 1;
    return target.substr(start, target.find('&', start) - start);
}

}  // namespace

struct FakePlatform::Server {
    // Holds all that the asynchronous calls refer to, so it must stay in place until they are
    // done.
    struct Connection {
        explicit Connection(tcp::socket socket) : stream(std::move(socket)) {}
        beast::websocket::stream<tcp::socket> stream;
        beast::flat_buffer buffer;
        http::request<http::string_body> request;
        http::response<http::string_body> response;
    };

    explicit Server(FakePlatform& platform) : platform(platform) { Accept(); }

    void Accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            // Closing the acceptor ends the pending accept with an error, and returning here stops
            // the chain.
            if (error) return;
            Connection& line = connections.emplace_back(std::move(socket));
            http::async_read(line.stream.next_layer(), line.buffer, line.request,
                             [this, &line](beast::error_code failed, size_t) {
                                 if (!failed)
                                     beast::websocket::is_upgrade(line.request) ? Upgrade(line) : Reply(line);
                             });
            // Listening again at once lets further connections come in while this one is still
            // being read.
            Accept();
        });
    }

    void Upgrade(Connection& line) {
        // The request has already been read as plain HTTP, so the handshake is completed from it
        // instead of from the socket.
        line.stream.accept(line.request);
        line.stream.async_read(line.buffer, [this, &line](beast::error_code error, size_t) {
            if (error) return;
            platform.socketMessages.push_back(beast::buffers_to_string(line.buffer.data()));
            // The room is set only once its first message is in, so Push, CloseRoom and HangUp
            // need a login to have been served before them.
            room = &line;
        });
    }

    void Reply(Connection& line) {
        const auto& request = line.request;
        const Response response =
            platform.Answer({std::string(request.method_string()), std::string(request.target()),
                             std::string(request[http::field::content_type]), request.body()});
        // The socket stays open without an answer, which leaves the client to run into its own
        // time limit.
        if (response.status == 0) return;
        line.response.result(static_cast<unsigned>(response.status));
        line.response.body() = response.body;
        // Tampering comes before prepare_payload, so that the content length fits the changed
        // body.
        if (platform.tamper) platform.tamper(line.response.body());
        line.response.prepare_payload();
        tcp::socket& socket = line.stream.next_layer();
        // The write refers to the response in `line`, not to a local, because it finishes in a
        // later poll.
        http::async_write(socket, line.response, [&socket](beast::error_code, size_t) { socket.close(); });
    }

    FakePlatform& platform;
    boost::asio::io_context io;
    // Port 0 lets the system pick a free port, so several platforms can run side by side.
    tcp::acceptor acceptor{io, {boost::asio::ip::address_v4::loopback(), 0}};
    // Kept as a value, since a closed acceptor can no longer be asked for its endpoint after
    // ShutDown.
    const uint16_t port = acceptor.local_endpoint().port();
    // A list, because handlers keep references to its elements while new ones are added.
    std::list<Connection> connections;
    Connection* room = nullptr;
};

FakePlatform::FakePlatform() : server(std::make_unique<Server>(*this)) {}

// Defined here because the unique_ptr needs the complete Server type to delete it.
FakePlatform::~FakePlatform() = default;

std::filesystem::path FakePlatform::SettingsFile(float requestSeconds, float waitSeconds) const {
    const std::string origin = fmt::format("://127.0.0.1:{}/", server->port);
    // Issuer and audience come from Claims, so the default token always fits these settings.
    const json login = {{"page", "http" + origin},     {"notifications", "ws" + origin + "notifications"},
                        {"issuer", Claims()["iss"]},   {"audience", Claims()["aud"]},
                        {"keys", {VerificationKey()}}, {"waitSeconds", waitSeconds}};
    const json settings = {
        {"login", login},
        {"chain",
         {{"node", "http" + origin + "rpc"},
          {"avatarContract", avatarContract},
          {"itemContract", itemContract}}},
        {"legacy", {{"service", "http" + origin + "asset-legacy"}}},
        {"analytics",
         {{"track", "http" + origin + "track"}, {"token", std::string(32, 'f')}, {"source", "tests"}}},
        {"requestSeconds", requestSeconds}};
    std::filesystem::path file = folder.Path() / "platform.yaml";
    // JSON is also valid YAML, hence the file name. The temporary stream closes at the end of the
    // statement, before the game can read the file.
    std::ofstream(file) << settings.dump(2);
    return file;
}

bool FakePlatform::Serve(GameDriver& game, const std::function<bool()>& done) {
    return game.WaitForPeer([&] {
        // Polling comes before the check, so `done` sees the requests handled in this frame.
        Poll();
        return done();
    });
}

void FakePlatform::Poll() { server->io.poll(); }

// Connections that are already open stay open; only new ones are refused.
void FakePlatform::ShutDown() { server->acceptor.close(); }

void FakePlatform::AwaitLogin(GameDriver& game) {
    if (!Serve(game, [&] { return socketMessages.size() > loginsSeen; }))
        throw std::runtime_error("the game joined no room");
    // All messages so far are marked as seen. If two logins came in before the call, it returns at
    // once, and the next call waits for a third.
    loginsSeen = socketMessages.size();
}

void FakePlatform::Push(const std::string& frame) { server->room->stream.write(boost::asio::buffer(frame)); }

void FakePlatform::CloseRoom() {
    // The closing handshake needs the peer's reply, so it is only started here and completes in a
    // later Poll.
    server->room->stream.async_close(beast::websocket::close_code::normal, [](beast::error_code) {});
}

// Drops the socket without a close frame, unlike CloseRoom.
void FakePlatform::HangUp() { server->room->stream.next_layer().close(); }

void FakePlatform::AnswerLogin(GameDriver& game, const std::string& token) {
    AwaitLogin(game);
    Push(json{{"token", token}}.dump());
}

json FakePlatform::Claims() {
    return {{"iss", "https://login.test"},
            {"aud", "verdan-tests"},
            {"exp", std::time(nullptr) + 3600},
            {"name", "Iara"},
            {"email", "iara@login.test"},
            {"profileImage", "https://login.test/iara.png"},
            {"wallets", json::array({{{"public_key", publicKey}, {"curve", "secp256k1"}}})}};
}

std::string FakePlatform::IdToken(const json& claims, bool byStranger) {
    // The signature covers the encoded header and claims with the dot between them, so `text` must
    // go into the token exactly as it was signed.
    const std::string text = Base64Url(R"({"alg":"ES256"})") + "." + Base64Url(claims.dump());
    return text + "." +
           Base64Url(jwt::PEMSign<jwt::algo::ES256>::sign(Keys(byStranger).privatePem, text).first);
}

std::string FakePlatform::VerificationKey() { return Keys(false).publicPem; }

std::string FakePlatform::Dna(std::string start) {
    // Pads or cuts: "ab" gets 62 zeros, and anything beyond 64 digits is lost.
    start.resize(64, '0');
    return start;
}

std::vector<FakePlatform::Request> FakePlatform::RequestsTo(std::string_view path) const {
    std::vector<Request> found;
    std::ranges::copy_if(requests, std::back_inserter(found),
                         [&](const Request& request) { return request.target.starts_with(path); });
    return found;
}

FakePlatform::Response FakePlatform::Answer(const Request& request) {
    // Recorded before `intercept` runs, so RequestsTo also finds requests that it answers or
    // leaves hanging.
    requests.push_back(request);
    if (const auto response = intercept ? intercept(request) : std::nullopt) return *response;
    if (request.target == "/rpc") return AnswerChain(request);
    if (request.target.starts_with("/asset-legacy/")) return AnswerLegacy(request);
    return {200, "1"};
}

FakePlatform::Response FakePlatform::AnswerChain(const Request& request) const {
    const json call = json::parse(request.body)["params"][0];
    const std::string data = call["data"];
    // The last 16 hex digits are the low 64 bits of the last argument, used below as an index or a
    // token id.
    const uint64_t lastArgument = std::stoull(data.substr(data.size() - 16), nullptr, 16);
    // Any address other than avatarContract is taken for the item contract.
    const std::vector<Token>& tokens = call["to"] == avatarContract ? avatars : items;
    std::vector<Token> owned;
    std::ranges::copy_if(tokens, std::back_inserter(owned), &Token::owned);

    const auto result = [](const std::string& hex) {
        return Response{200, json{{"result", "0x" + hex}}.dump()};
    };
    if (data.starts_with("0x70a08231")) return result(fmt::format("{:064x}", owned.size()));
    // A revert is still HTTP status 200; the failure is in the JSON body.
    Response reverted{200, R"({"error":{"code":3,"message":"execution reverted"}})"};
    if (data.starts_with("0x2f745c59"))
        return lastArgument < owned.size() ? result(fmt::format("{:064x}", owned[lastArgument].id))
                                           : reverted;

    // Every other call is a DNA query by token id. It searches all tokens, so one that is not
    // owned still has its DNA.
    const auto token = std::ranges::find(tokens, lastArgument, &Token::id);
    if (token == tokens.end()) return reverted;
    std::string dna = boost::algorithm::hex(token->dna);
    // Rounds up to whole words of 64 hex digits. A DNA of 33 characters has 66 digits and is
    // padded to 128; one of 64 characters already fills 128.
    dna.resize((dna.size() + 63) / 64 * 64, '0');
    // The layout of an ABI string: the offset of the data, 32, then the length in bytes, then the
    // padded data.
    return result(fmt::format("{:064x}{:064x}{}", 32, token->dna.size(), dna));
}

FakePlatform::Response FakePlatform::AnswerLegacy(const Request& request) {
    const std::string path = request.target.substr(0, request.target.find('?'));
    // The last part of the path names the record type, both for writing and for reading.
    const std::string type = path.substr(path.rfind('/') + 1);
    if (request.method == "POST") {
        const json body = json::parse(request.body);
        const std::string data = body["data"];
        // Data is stored decoded, so tests can compare plain text; reading encodes it again.
        records.push_back(
            {body["assetId"], body["gameAddress"], jwt::base64_decode(data.data(), data.size()), type});
        return {201, "{}"};
    }

    const size_t offset = std::stoul(QueryValue(request.target, "offset"));
    const size_t limit = std::stoul(QueryValue(request.target, "limit"));
    size_t total = 0;
    json page = json::array();
    for (const Record& record : records) {
        if (record.assetType != type || record.assetId != QueryValue(request.target, "assetId") ||
            record.gameId != QueryValue(request.target, "gameAddress"))
            continue;
        // `total` counts each match, on the page or not. With 5 matches, offset 2 and limit 2, the
        // page holds positions 2 and 3 and the total is 5.
        if (total++ >= offset && page.size() < limit)
            page.push_back({{"assetId", record.assetId},
                            {"gameId", record.gameId},
                            {"timestamp", "1700000000"},
                            {"data", Base64(record.data)}});
    }
    return {200, json{{"total", total}, {"results", page}}.dump()};
}

}  // namespace Testing
