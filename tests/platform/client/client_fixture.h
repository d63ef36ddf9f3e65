#pragma once

#include "platform/client/vexlo_core.h"
#include "support/fake_platform.h"
#include "support/test_game.h"

namespace VexloServices {

using Testing::FakePlatform;
using Avatars = AssetList<VexloDNADefaultAvatar>;

/// The client alone in an empty scene, before a fake platform.
class ClientFixture : public testing::Test, public Engine::Tracked {
protected:
    ClientFixture() { Restart(); }

    void Restart(bool enableDebug = true, const std::string& gameId = "test-game") {
        game.Relaunch();
        core.emplace(gameId, enableDebug);
        game.Step();
    }

    void StartLogin() {
        answered = false;
        core->AuthenticateCurrentUser(
            this, [this](const auto& answer) { user = answer, answered = true; }, NoteFailure());
    }

    /// Until the operation that was started last has ended, one way or the other.
    void AwaitAnswer() {
        ASSERT_TRUE(platform.Serve(game, [&] { return answered; }));
    }

    void SignIn(const std::string& token = FakePlatform::IdToken()) {
        StartLogin();
        platform.AnswerLogin(game, token);
        AwaitAnswer();
    }

    /// What `start` is answered through the callback that it is given; nothing when it fails.
    template <class T, class Start>
    std::optional<T> Ask(Start start) {
        std::optional<T> result;
        answered = false;
        start([&](const T& answer) { result = answer, answered = true; });
        AwaitAnswer();
        return result;
    }

    std::optional<Avatars> ReadAvatars() {
        return Ask<Avatars>([&](auto reply) {
            core->GetUserAvatars<VexloDNADefaultAvatar>(this, *user, VexloDNAFilter::DefaultAvatarFilter(),
                                                        reply, NoteFailure());
        });
    }

    template <class T>
    std::vector<std::string> IdsOf(const AssetList<T>& assets) const {
        std::vector<std::string> ids;
        for (const auto& asset : assets) ids.push_back(core->GetAssetId(asset));
        return ids;
    }

    OnFailure NoteFailure() {
        return [this](const VexloFailure& failure) { failures.push_back(failure.reason), answered = true; };
    }

    /// Since the last such check there was just this failure, and one error line for it.
    void ExpectFailure(FailureReason reason, const std::string& logged) {
        EXPECT_THAT(std::exchange(failures, {}), testing::ElementsAre(reason));
        EXPECT_THAT(std::exchange(game.errors, {}), testing::ElementsAre(testing::HasSubstr(logged)));
    }

    void AnswerWith(const std::string& path, const FakePlatform::Response& response) {
        platform.intercept = [=](const FakePlatform::Request& request) {
            return request.target.starts_with(path) ? std::optional(response) : std::nullopt;
        };
    }

    FakePlatform platform;
    Testing::TestGame game{{.scene = -1, .platformFile = platform.SettingsFile(), .withGame = false}};
    std::optional<VexloCore> core;
    std::optional<VexloUser> user;
    std::vector<FailureReason> failures;
    bool answered = false;
};

}  // namespace VexloServices
