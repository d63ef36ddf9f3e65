/*
 * Tests the WebSocket client against a peer that builds its handshake and frames by hand. Upgrade
 * answers the opening request, Echo then returns short texts, and StoryOf polls the client and
 * puts its events into one string to compare. Scripts run on the peer's thread while the test
 * polls the socket on its own.
 */
#include "engine/net/web_socket.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "engine/net/scripted_peer.h"

namespace Engine::Testing {
namespace {

using namespace std::string_literals;
using Kind = WebSocketEvent::Kind;

// The suffix keeps the zero byte, which is the frame's length; a plain literal would end before
// it.
const std::string closeFrame = "\x88\x00"s;

// The length goes into a single byte, which holds for texts of up to 125 bytes. "hello" becomes
// 0x81, 5 and the five letters.
std::string TextFrame(const std::string& text) { return "\x81"s + static_cast<char>(text.size()) + text; }

void Upgrade(const Line& line) {
    const std::string head = line.ReadHead(), label = "Sec-WebSocket-Key: ";
    if (!head.starts_with("GET /path?a=1 ")) return;
    // Takes the 24 characters of the client's key, which is 16 bytes in base64. The digest of 20
    // bytes becomes 28 characters and a closing zero, which fits into the 32 of `accept`.
    const std::string key =
        head.substr(head.find(label) + label.size(), 24) + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    uint8_t digest[SHA_DIGEST_LENGTH], accept[32];
    SHA1(reinterpret_cast<const uint8_t*>(key.data()), key.size(), digest);
    const int length = EVP_EncodeBlock(accept, digest, sizeof digest);
    line.Write("HTTP/1.1 101 OK\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Accept: " +
               std::string(accept, accept + length) + "\r\n\r\n");
}

/// Sends back short text frames until it is sent anything else.
void Echo(const Line& line) {
    Upgrade(line);
    // A short frame from a client starts with two bytes of header and four of mask. A hang-up
    // gives fewer than six bytes and ends the loop, as does a frame of another kind.
    for (std::string head; (head = line.Read(6)).size() == 6 && head[0] == '\x81';) {
        // The top bit of this byte says that the text is masked, and the other seven are its
        // length.
        std::string text = line.Read(head[1] & 0x7f);
        for (size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(text[i] ^ head[2 + i % 4]);
        line.Write(TextFrame(text));
        if (text == "bye") line.Write(closeFrame);
    }
}

/// All that happens to the socket, in words.
std::string StoryOf(WebSocket& socket) {
    std::string story;
    Eventually([&] {
        const auto event = socket.Poll();
        if (!event) return false;
        // Indexed by the event's kind, so the words must stay in the order of Kind's values.
        const std::string words[] = {"opened ", event->text + " ", "closed", "failed"};
        story += words[static_cast<int>(event->kind)];
        return event->kind == Kind::Closed || event->kind == Kind::Failed;
    });
    return story;
}

std::string StoryOfAChat(const std::string& url) {
    WebSocket socket({.url = url});
    // Both texts are sent before the first Poll, so the socket has to hold them until it is open.
    socket.Send("hello");
    socket.Send("bye");
    return StoryOf(socket);
}

TEST(WebSocket, SendsInOrderOnceOpen) {
    EXPECT_EQ(StoryOfAChat(ScriptedPeer(Echo).Url("ws") + "\r\nX: y"), "failed");
    const ScriptedPeer peer(Echo);
    EXPECT_EQ(StoryOfAChat(peer.Url("ws")), "opened hello bye closed");
}

TEST(WebSocket, NeedsATrustedCertificateForTheVeryHost) {
    const struct {
        const char* certified;
        bool trusted;
        const char* story;
    } rows[] = {
        {"localhost", true, "opened hello bye closed"},
        {"localhost", false, "failed"},
        {"elsewhere.example", true, "failed"},
    };
    for (const auto& [certified, trusted, story] : rows) {
        const ScriptedPeer peer(Echo, certified);
        if (trusted) peer.BecomeTrusted();
        EXPECT_EQ(StoryOfAChat(peer.Url("wss", "localhost")), story) << certified << trusted;
    }
}

TEST(WebSocket, ReportsAPeerThatMisbehaves) {
    const struct {
        // The limit is 8 bytes: eight characters arrive, and the failure after them comes from the
        // peer hanging up without a close frame. Nine are never delivered.
        std::string frames, story;
    } rows[] = {
        {TextFrame("12345678"), "opened 12345678 failed"},
        {TextFrame("123456789"), "opened failed"},
        {"rubbish", "opened failed"},
    };
    for (const auto& row : rows) {
        const ScriptedPeer peer([&](const Line& line) {
            Upgrade(line);
            line.Write(row.frames);
        });
        WebSocket socket({.url = peer.Url("ws"), .maxMessageBytes = 8});
        EXPECT_EQ(StoryOf(socket), row.story);
    }
}

TEST(WebSocket, NeverWaitsForeverOnASilentPeer) {
    const auto silence = [](const Line& line) { line.ReadToEnd(); };
    // Declared before the sockets, which are therefore destroyed first and hang up, so that the
    // silent scripts can end and be joined.
    const ScriptedPeer first(silence), second(silence);
    WebSocket impatient({.url = first.Url("ws"), .connectTimeLimit = std::chrono::milliseconds(50)});
    // A minute is more than StoryOf waits, so "closed" can only come from Close.
    WebSocket cancelled({.url = second.Url("ws"), .connectTimeLimit = std::chrono::minutes(1)});
    cancelled.Close();
    EXPECT_EQ(StoryOf(impatient), "failed");
    EXPECT_EQ(StoryOf(cancelled), "closed");
}

}  // namespace
}  // namespace Engine::Testing
