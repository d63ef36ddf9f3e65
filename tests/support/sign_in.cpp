/*
 * Takes the game through its own sign-in against the fake platform, serving the platform's replies
 * until each awaited condition holds.
 */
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
    // Only a sign-in that went to the browser has a page to answer.
    if (manager.SignIn() == Mossgrove::SignInState::InBrowser) platform.AnswerLogin(game);
    // The login flag alone does not show that the items are there, so their number must also match
    // the tokens marked as owned.
    const auto items = std::ranges::count_if(platform.items, &FakePlatform::Token::owned);
    await([&] { return VexloVerdanManager::isLoggedIn && std::ssize(manager.GetCurrentItems()) == items; });

    manager.GetDinoAchieve();
    AwaitRecords(game, platform, "vexlo-dino");
}

void AwaitRecords(GameDriver& game, FakePlatform& platform, const std::string& gameId) {
    // The game's own reads say nothing when they end, so the same read is made behind them.
    VexloVerdanManager& manager = *VexloVerdanManager::Instance();
    for (int round = 0; round < 2; ++round) {
        // The callback writes to this local, so the round ends only with the answer or by
        // throwing.
        bool answered = false;
        const Tracked asker;
        manager.GetLegacyRecords(
            asker, manager.GetCurrentAvatar(), [&](const auto&) { answered = true; }, gameId);
        if (!platform.Serve(game, [&] { return answered; }))
            throw std::runtime_error("the records did not arrive");
    }
}

}  // namespace Testing
