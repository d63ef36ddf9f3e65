/*
 * Checks how VexloCore signs a user in and how each attempt ends. An attempt joins a room over a
 * socket, opens the login page and takes a token from the socket, a deep link or the loopback
 * listener; an accepted token is stored for a silent sign-in later. Tests call StartLogin, let the
 * platform or a link act, and let the answer arrive before they look at the user or the failures.
 * Changed options and settings are followed by Restart, which makes them take effect.
 */
#include <fstream>
#include <thread>

#include "client_fixture.h"
#include "engine/net/credential_store.h"
#include "engine/net/http_request.h"
#include "platform/client/auth/login_messages.h"

namespace VexloServices {
namespace {

using namespace Engine;
using testing::AllOf, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::MatchesRegex,
    testing::Not, testing::SizeIs;

class PlatformSignIn : public ClientFixture {
protected:
    // The key ends in the game id, so games do not share a sign-in; the result is empty when
    // nothing was stored.
    static std::optional<std::string> Stored(const std::string& gameId = "test-game") {
        return System().Credentials().Read("lastVexloUserToken_" + gameId);
    }

    /// The user's name, or the failure's message.
    std::string SignInSilently() {
        std::string answer;
        // The answer is read straight after this call, with no step of the game between, so one of
        // the callbacks has to run inside it.
        core->AuthenticateLastUser([&](const VexloUser& last) { answer = last.Name; },
                                   [&](const std::string& why) { answer = why; });
        return answer;
    }

    void FollowLink(const std::string& query) {
        System().ReceiveLink("verdanblocks://auth?" + query);
        game.Step(2);
    }

    const std::string token = FakePlatform::IdToken();
    const std::string nobody =
        "Failed to authenticate last user: No previous login found or token not provided";
};

TEST_F(PlatformSignIn, JoinsARoomOpensThePageAndIsSilentNextTime) {
    EXPECT_EQ(SignInSilently(), nobody);
    SignIn(token);
    ASSERT_TRUE(user);
    EXPECT_EQ(core->CurrentUser()->Name, "Iara");

    ASSERT_THAT(game.openedUrls,
                ElementsAre(MatchesRegex(R"(http://[0-9.:]+/\?ws_enabled=true&roomId=[0-9a-f-]{36})"
                                         "&game_id=test-game&success_url=verdanblocks://auth")));
    // Skips the 7 characters of roomId= and takes the 36 of the id, to show that the page and the
    // socket name the same room.
    const std::string room = game.openedUrls[0].substr(game.openedUrls[0].find("roomId=") + 7, 36);
    EXPECT_THAT(platform.socketMessages,
                ElementsAre(R"({"data":{"room":")" + room + R"("},"event":"connect:room"})"));
    EXPECT_EQ(Stored(), token);

    Restart();
    EXPECT_EQ(SignInSilently(), "Iara");
    EXPECT_EQ(game.Logged(token.substr(token.rfind('.'))), 0);
    // With an empty game id the earlier token is not found, since it lies under another key.
    Restart(true, "");
    EXPECT_EQ(SignInSilently(), nobody);
    SignIn(token);
    EXPECT_THAT(game.openedUrls.back(), Not(HasSubstr("game_id")));
    EXPECT_EQ(Stored(""), token);
}

TEST_F(PlatformSignIn, ALinkCountsOnlyWhileASignInIsUnderWay) {
    FollowLink("token=" + token);
    StartLogin();
    core->CancelAuthentication();
    FollowLink("token=" + token);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(Stored() || Stored(""));

    StartLogin();
    FollowLink("token=" + token);
    EXPECT_TRUE(user);
    // The attempt has ended, so a second good token must not replace the stored one.
    FollowLink("token=" + FakePlatform::IdToken());
    EXPECT_EQ(Stored(), token);
}

TEST_F(PlatformSignIn, TheFirstAnswerDecides) {
    // Even when the room's end reaches the game in the same frame as the token.
    for (const auto end : {&FakePlatform::CloseRoom, &FakePlatform::HangUp}) {
        StartLogin();
        platform.AnswerLogin(game, token);
        (platform.*end)();
        // Only the platform runs for these 300 milliseconds, so the token and the room's end are
        // both waiting when the game takes its next step.
        for (int wait = 0; wait < 30; ++wait) {
            platform.Poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        AwaitAnswer();
        game.Step(3);
        EXPECT_THAT(failures, IsEmpty());
    }

    StartLogin();
    platform.AwaitLogin(game);
    // The disconnect ends the attempt, so the good token behind it comes too late, while the user
    // and the token of the earlier sign-ins stay.
    for (const std::string& frame : {std::string("rubbish"), std::string(R"({"type":"user:disconnected"})"),
                                     R"({"token":")" + FakePlatform::IdToken() + R"("})"})
        platform.Push(frame);
    AwaitAnswer();
    game.Step(3);
    ExpectFailure(FailureReason::Abandoned, "VexloAuth- ");
    EXPECT_FALSE(user);
    EXPECT_TRUE(core->CurrentUser());
    EXPECT_EQ(Stored(), token);
}

TEST_F(PlatformSignIn, EndsWithAReasonWhateverGoesWrong) {
    SignIn(FakePlatform::IdToken(FakePlatform::Claims(), true));
    ExpectFailure(FailureReason::TokenRefused, "signature");
    EXPECT_FALSE(Stored());

    StartLogin();
    platform.AwaitLogin(game);
    platform.HangUp();
    AwaitAnswer();
    ExpectFailure(FailureReason::ServiceDown, "VexloAuth- ");

    // The page's address is enough to hear the token, so it is not in the log.
    game.browserFailure = "xdg-open gave up with status 3";
    StartLogin();
    AwaitAnswer();
    ExpectFailure(FailureReason::NoBrowser, "could not be opened: xdg-open gave up with status 3");
    const std::string& page = game.openedUrls.back();
    EXPECT_EQ(game.Logged(page.substr(page.find("roomId=") + 7, 36)), 0);
    game.browserFailure.reset();

    game.options.platformFile = platform.SettingsFile(20, 0.05f);
    Restart();
    StartLogin();
    AwaitAnswer();
    ExpectFailure(FailureReason::Abandoned, "in time");

    platform.ShutDown();
    // Emptied so that the check below speaks of this attempt alone: when the room cannot be
    // joined, no page is opened.
    game.openedUrls.clear();
    StartLogin();
    AwaitAnswer();
    ExpectFailure(FailureReason::ServiceDown, "VexloAuth- ");
    EXPECT_THAT(game.openedUrls, IsEmpty());
}

TEST_F(PlatformSignIn, AStoredTokenIsCheckedAgain) {
    auto claims = FakePlatform::Claims();
    // An expiry 1000 seconds after the start of 1970 has long passed, and such a token is treated
    // as if none were stored.
    claims["exp"] = 1000;
    System().Credentials().Write("lastVexloUserToken_test-game", FakePlatform::IdToken(claims));
    EXPECT_EQ(SignInSilently(), nobody);
}

TEST_F(PlatformSignIn, IsNotSetUpWithoutUsableSettings) {
    // Leaves a token behind, so the silent sign-in at the end fails for want of settings and not
    // of a token; its page is the one counted there.
    SignIn();
    std::ifstream file(platform.SettingsFile());
    const auto good = nlohmann::json::parse(file);
    const struct {
        const char *change, *complaint;
    } rows[] = {
        {R"({"chain": null})", "chain"},
        {R"({"chain": {"itemContract": "0xbb"}})", "40 hexadecimal"},
        {R"({"login": {"page": "file:///etc/passwd"}})", "https://"},
        {R"({"login": {"page": "http://login.vexlo.example/"}})", R"("page" must begin with https://)"},
        {R"({"login": {"notifications": "ws://127.0.0.1.example/n"}})",
         R"("notifications" must begin with wss://)"},
        {R"({"legacy": {"service": "http://127.0.0.1@api.vexlo.example/"}})", R"("service")"},
        {R"({"chain": {"node": "http://[::2]:8545/"}})", R"("node")"},
        {R"({"analytics": {"track": "http://10.0.0.1#@127.0.0.1/"}})", R"("track")"},
        {R"({"login": {"keys": ["secret"]}})", "P-256"},
        {R"({"requestSeconds": 0})", "time limit"},
        {R"({"requestSeconds": 86401})", "time limit"},
        {R"({"analitics": {}})", "analitics"},
    };
    for (const auto& [change, complaint] : rows) {
        auto settings = good;
        // A merge patch changes only the keys it names and removes those set to null, so each row
        // differs from the good settings in one place.
        settings.merge_patch(nlohmann::json::parse(change));
        std::ofstream(game.options.platformFile) << settings.dump(2);
        Restart();
        EXPECT_FALSE(VexloCore::IsSetUp()) << change;
        EXPECT_THAT(std::exchange(game.errors, {}),
                    ElementsAre(AllOf(HasSubstr("platform.yaml:"), HasSubstr(complaint))));
    }

    // Plain http is accepted when the host is loopback, be it another address of the 127 range or
    // the IPv6 one.
    for (const char* change : {R"({"chain": {"node": "http://127.1.2.3:8545/"}})",
                               R"({"legacy": {"service": "http://[::1]:9/asset-legacy"}})"}) {
        auto settings = good;
        settings.merge_patch(nlohmann::json::parse(change));
        std::ofstream(game.options.platformFile) << settings.dump(2);
        Restart();
        EXPECT_TRUE(VexloCore::IsSetUp()) << change;
    }

    std::filesystem::remove(game.options.platformFile);
    Restart();
    EXPECT_EQ(SignInSilently(), nobody);
    StartLogin();
    AwaitAnswer();
    ExpectFailure(FailureReason::NotSetUp, "VexloAuth- ");
    EXPECT_THAT(game.openedUrls, SizeIs(1));
}

TEST_F(PlatformSignIn, FailsWithoutTheDeepLinkAddress) {
    for (const auto& webauth : {std::optional<std::string>(), std::optional<std::string>(" \n")}) {
        game.options.files["webauth.txt"] = webauth;
        Restart();
        StartLogin();
        AwaitAnswer();
        ExpectFailure(FailureReason::NotSetUp, "VexloAuth- Failed to sign in: Deep Link uri is invalid");
        EXPECT_FALSE(user);
        // The address is checked before the room is joined.
        EXPECT_THAT(platform.socketMessages, IsEmpty());
    }
}

TEST_F(PlatformSignIn, TheLoopbackListenerTakesTheToken) {
    StartLogin();
    // Port 0 lets the system pick a free port; the temporary listener is gone at the end of the
    // statement, which leaves the number free for the real one.
    const uint16_t port = LoopbackListener(0, "/", "").Port();
    Scenes().FindFirst<VexloAuth>()->ListenHttpResponse(port);
    const HttpRequest browser({.url = fmt::format("http://127.0.0.1:{}/auth/?token={}", port, token)});
    ASSERT_TRUE(platform.Serve(game, [&] { return answered && browser.Poll(); }));
    EXPECT_TRUE(user);
    EXPECT_EQ(browser.Reply().body, Content().ReadText("HttpResponse.html"));
}

// The value ends at the next = or # and is not percent-decoded. An empty token differs from none,
// and a repeated key, even one other than token, makes the link refused.
TEST(LoginMessages, OnlyAClearTokenIsTaken) {
    EXPECT_EQ(TokenInLink("a://b?x&token=c%20d=e#f"), "c%20d");
    EXPECT_EQ(TokenInLink("a://b?token"), "");
    for (const char* link :
         {"a://b", "a://b?x=1", "a://b?token=1&token=2", "a://b?x&x&token=1", "a://b#?token=1"})
        EXPECT_EQ(TokenInLink(link), std::nullopt) << link;

    // A token wins over the type beside it, but a field that is not a string spoils the whole
    // frame.
    EXPECT_EQ(TokenInSocketMessage(R"({"type":"user:disconnected","token":"t"})"), "t");
    for (const char* frame :
         {"", R"(["token"])", R"({"token":1})", R"({"token":"t","n":1})", R"({"type":"hello"})"})
        EXPECT_EQ(TokenInSocketMessage(frame), std::nullopt) << frame;
}

}  // namespace
}  // namespace VexloServices
