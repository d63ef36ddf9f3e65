/*
 * Sends real requests to a scripted server on loopback and checks what the client makes of its
 * answers. A test starts a ScriptedPeer, Fetch polls one request until it is done, and the test
 * compares the reply's error and body. The script runs on the peer's own thread, so whatever it
 * shares with a test must outlive the peer.
 */
#include "engine/net/http_request.h"

#include <gmock/gmock.h>
#include <atomic>

#include "engine/net/scripted_peer.h"

namespace Engine::Testing {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Eventually's result is dropped: if its twenty seconds run out, the reply is read as it stands.
HttpReply Fetch(HttpOptions options) {
    const HttpRequest request(std::move(options));
    Eventually([&] { return request.Poll(); });
    return request.Reply();
}

// Copies the bytes, since the script runs later on the peer's thread. The hang-up after the write
// marks the end of an HTTP/1.0 body that has no stated length.
ScriptedPeer::Script Answering(const std::string& bytes) {
    return [bytes](const Line& line) {
        line.ReadHead();
        line.Write(bytes);
    };
}

TEST(HttpRequest, PostsItsHeadersAndEveryByteOfItsBody) {
    // Without the length, the string would end before the zero byte and hold just "a".
    const std::string body("a\0b", 3);
    const ScriptedPeer echo([&](const Line& line) {
        const std::string head = line.ReadHead();
        // Reads just the three bytes of the body: reading to the end would wait for a client that
        // is itself waiting for this answer.
        line.Write("HTTP/1.0 201 Created\r\n\r\n" + head + line.Read(body.size()));
    });
    const HttpReply reply = Fetch({.url = echo.Url("http"), .body = body, .headers = {"Content-Type: a/b"}});
    EXPECT_EQ(reply.error, "");
    EXPECT_THAT(reply.body, StartsWith("POST /path?a=1 "));
    EXPECT_THAT(reply.body, HasSubstr("\r\nContent-Type: a/b\r\n"));
    EXPECT_TRUE(reply.body.ends_with(body));
}

TEST(HttpRequest, SucceedsOnlyOnAWholeGoodAnswer) {
    // With a limit of 8 bytes, eight digits pass and nine fail with an empty body. A 503 fails but
    // keeps its body, and so does not count as an empty answer.
    const struct {
        const char* answer;
        bool succeeds;
        const char* body;
    } rows[] = {
        {"HTTP/1.0 200 OK\r\n\r\n12345678", true, "12345678"},
        {"HTTP/1.0 200 OK\r\n\r\n123456789", false, ""},
        {"HTTP/1.0 503 Busy\r\n\r\nlater", false, "later"},
        {"HTTP/1.0 302 Found\r\nLocation: /other\r\n\r\n", false, ""},
        {"HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\n1234", false, ""},
        {"rubbish", false, ""},
        {"", false, ""},
    };
    for (const auto& [answer, succeeds, body] : rows) {
        const ScriptedPeer peer(Answering(answer));
        const HttpReply reply = Fetch({.url = peer.Url("http"), .maxReplyBytes = 8});
        EXPECT_EQ(reply.Succeeded(), succeeds) << answer;
        EXPECT_EQ(reply.body, body) << answer;
    }
}

TEST(HttpRequest, RefusesFiles) {
    EXPECT_THAT(Fetch({.url = "file:///etc/passwd"}).error, HasSubstr("protocol"));
}

TEST(HttpRequest, NeedsATrustedCertificateForTheVeryHost) {
    const auto fetch = [](const char* certified, bool trusted) {
        const ScriptedPeer peer(Answering("HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\nhello"), certified);
        if (trusted) peer.BecomeTrusted();
        const HttpReply reply = Fetch({.url = peer.Url("https", "localhost")});
        // Joined, so that a bare "hello" also proves that the error is empty.
        return reply.error + reply.body;
    };
    EXPECT_EQ(fetch("localhost", true), "hello");
    EXPECT_THAT(fetch("localhost", false), HasSubstr("certificate"));
    EXPECT_THAT(fetch("elsewhere.example", true), HasSubstr("certificate"));
}

TEST(HttpRequest, GivesUpOnASilentService) {
    const ScriptedPeer silent([](const Line& line) { line.ReadToEnd(); });
    EXPECT_THAT(Fetch({.url = silent.Url("http"), .timeLimit = std::chrono::milliseconds(50)}).error,
                HasSubstr("Timeout"));
}

TEST(HttpRequest, HangsUpWhenDestroyed) {
    // Set on the peer's thread, hence atomic, and declared before the peer so that they outlive
    // that thread.
    std::atomic<bool> asked = false, hungUp = false;
    const ScriptedPeer silent([&](const Line& line) {
        asked = !line.ReadHead().empty();
        hungUp = line.ReadToEnd().empty();
    });
    {
        // A minute is longer than Eventually waits, so a hang-up seen in time comes from the
        // destructor and not from the time limit.
        const HttpRequest request({.url = silent.Url("http"), .timeLimit = std::chrono::minutes(1)});
        ASSERT_TRUE(Eventually([&] { return asked.load(); }));
        EXPECT_FALSE(request.Poll());
    }
    EXPECT_TRUE(Eventually([&] { return hungUp.load(); }));
}

}  // namespace
}  // namespace Engine::Testing
