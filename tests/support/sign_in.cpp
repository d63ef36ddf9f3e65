#include "support/sign_in.h"

#include "platform/game/vexlo_verdan_manager.h"

namespace Testing {

using Mossgrove::VexloVerdanManager;

void SignIn(GameDriver& game, FakePlatform& platform) {
    const auto await = [&](const std::function<bool()>& done) {
        if (!platform.Serve(game, done)) throw std::runtime_error("the sign-in did not complete");
    };
    VexloVerdanManager& manager = *VexloVerdanManager::Instance();
    manager.LoginUser();
    VexloVerdanManager::useVexlo = true;
    if (manager.SignIn() == Mossgrove::SignInState::InBrowser) platform.AnswerLogin(game);
    const auto items = std::ranges::count_if(platform.items, &FakePlatform::Token::owned);
    await([&] { return VexloVerdanManager::isLoggedIn && std::ssize(manager.GetCurrentItems()) == items; });

    // The manager's own read says nothing when it ends, so the same read is made behind it.
    manager.GetDinoAchieve();
    for (int round = 0; round < 2; ++round) {
        bool answered = false;
        const Tracked asker;
        manager.GetLegacyRecords(
            asker, manager.GetCurrentAvatar(), [&](const auto&) { answered = true; }, "vexlo-dino");
        await([&] { return answered; });
    }
}

}  // namespace Testing
