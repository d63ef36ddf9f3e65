/*
 * Connects plain sockets to a LoopbackListener and checks that it reports the one request for its
 * path, answers strays with a 404, and tells of a port that is in use.
 */
#include "engine/net/loopback_listener.h"

#include <gmock/gmock.h>

#include "engine/net/scripted_peer.h"

namespace Engine::Testing {
namespace {

TEST(LoopbackListener, ServesItsPathPastIdleAndStrayVisitors) {
    LoopbackListener listener(0, "/auth/", "olá");
    const Descriptor idle = ConnectToLoopback(listener.Port());
    const Descriptor stray = ConnectToLoopback(listener.Port());
    const Descriptor browser = ConnectToLoopback(listener.Port());
    Line{stray.Get()}.Write("GET /favicon.ico HTTP/1.1\r\n\r\n");
    Line{browser.Get()}.Write("GET /auth/?tok");
    // The browser's request line still breaks off after "?tok", so no poll may report a path yet.
    for (int frame = 0; frame < 5; ++frame) EXPECT_EQ(listener.Poll(), std::nullopt);

    Line{browser.Get()}.Write("en=a%20b HTTP/1.1\r\n\r\n");
    ASSERT_TRUE(Eventually([&] { return listener.Poll() == "/auth/?token=a%20b"; }));
    // "olá" has three letters but four bytes in UTF-8, and the length counts bytes.
    EXPECT_THAT(Line{browser.Get()}.ReadToEnd(), testing::AllOf(testing::HasSubstr("Content-Length: 4\r\n"),
                                                                testing::EndsWith("\r\n\r\nolá")));
    EXPECT_THAT(Line{stray.Get()}.ReadToEnd(), testing::StartsWith("HTTP/1.1 404"));
}

TEST(LoopbackListener, SaysWhenItsPortIsTaken) {
    const LoopbackListener holder(0, "/", "");
    // The holder asked for port 0, so Port() is needed to learn which one it got.
    LoopbackListener late(holder.Port(), "/", "");
    EXPECT_EQ(holder.Error(), "");
    EXPECT_NE(late.Error(), "");
    EXPECT_EQ(late.Poll(), std::nullopt);
}

}  // namespace
}  // namespace Engine::Testing
