/*
 * Plays the game as a customer would and measures what the saves hold before and after. Player
 * drives one launch through a win or a purchase, each split into a step that leads up to the
 * decisive moment and a step that completes it. Win and Purchase join the two steps and compare
 * Progress snapshots, where a change that is only half there counts as a failure.
 */
#include "player.h"

#include <ranges>

#include "board/round/level_states.h"
#include "board/score/score_board.h"
#include "boosters/booster_container.h"
#include "progression/reserves/gallery.h"
#include "services/scenes/scene_index.h"

namespace Stress {

using namespace Mossgrove;

Progress Progress::Now() {
    Progress progress{.funds = Funds()};
    for (const auto& slot : BoosterContainer::SavedSlots(BoosterContainer::inventoryKey)) {
        progress.boosters += slot.amount;
        // Priced per unit: two boosters at 50 and one at 80 are worth 180.
        progress.boostersWorth += slot.amount * slot.item->price;
    }
    for (const auto& slot : InventoryObject::SavedSlots(GameManager::collectionKey))
        progress.collected += slot.amount;
    // The first gallery that LoadAll gives is left out of the count.
    for (const Ref<Gallery>& reserve : Gallery::LoadAll() | std::views::drop(1))
        progress.reserves += reserve->Unlocked();
    return progress;
}

Progress Progress::In(const std::filesystem::path& dataFolder) {
    const GameDriver game({.scene = -1, .dataFolder = dataFolder});
    // Read before the errors are checked, so that an error raised by the reading counts too.
    const Progress progress = Now();
    Require(game.errors.empty(), "the saves did not load: {}", fmt::join(game.errors, "; "));
    return progress;
}

bool Progress::IsPurchaseAfter(const Progress& before) const {
    const int price = before.funds - funds;
    // The price is whatever the funds fell by, and the boosters must have grown in worth by just
    // that. From 200 funds and 1 booster worth 50, a purchase leaves 150 funds and 2 worth 100.
    // Funds that fall without a booster, or a booster that comes free, do not pass.
    return price > 0 && *this == Progress{funds, before.boosters + 1, before.boostersWorth + price,
                                          before.collected, before.reserves};
}

bool Progress::IsWinAfter(const Progress& before) const {
    // A first win must open a reserve, but winning again may open nothing new, so the count only
    // has to be at least 1 and no lower than before.
    return funds > before.funds && collected > before.collected && reserves >= std::max(before.reserves, 1) &&
           boosters == before.boosters;
}

std::string Progress::ToString() const {
    return fmt::format("{} funds, {} boosters worth {}, {} collected, {} reserves opened", funds, boosters,
                       boostersWorth, collected, reserves);
}

Player::Player(const std::filesystem::path& dataFolder, uint64_t seed)
    : game({.scene = SceneIndex::map, .seed = seed, .dataFolder = dataFolder}) {}

void Player::PlayToWin() {
    constexpr int tries = 5, mostMoves = 500;
    // The bot can lose, so the level is opened afresh for each try. The return comes as soon as
    // the board is in its winning state, without waiting for the pay-out.
    for (int i = 0; i < tries; ++i) {
        playtest.OpenLevel("1");
        Bot(game).Play(mostMoves);
        if (GameManager::instance->IsIn<Winner>()) return;
    }
    throw std::runtime_error("the first reserve could not be won");
}

void Player::AwaitPayOut() {
    Require(game.WaitUntil([] { return GameDriver::TapPoint("Continue").has_value(); }), "no win panel came");
}

void Player::ChooseBooster() {
    if (Scenes().ActiveIndex() != SceneIndex::map) playtest.Open(SceneIndex::map);
    playtest.AwaitCurtain();
    for (const char* button : {"ShopTab", "watering-can"}) {
        // The pause before each tap gives dialogs time to appear, and they are dismissed so that
        // the tap reaches the button.
        game.Wait(1);
        Bot(game).Dismiss();
        game.Tap(button);
    }
    game.Wait(1);
}

void Player::Buy() {
    game.Tap("Buy");
    // Purchase compares the saves right after this frame, so the sale must be complete by its end.
    game.Step();
}

// This must name the booster that ChooseBooster taps. Purchase throws if nothing can be bought, so
// check here first.
bool Player::CanAffordBooster() { return Funds() >= Assets().Load<Booster>("boosters/watering-can")->price; }

void Player::Win() {
    const Progress before = Progress::Now();
    PlayToWin();
    AwaitPayOut();
    Require(Progress::Now().IsWinAfter(before), "the win was not paid: {}", Progress::Now().ToString());
}

void Player::Purchase() {
    const Progress before = Progress::Now();
    ChooseBooster();
    Buy();
    Require(Progress::Now().IsPurchaseAfter(before), "nothing was bought: {}", Progress::Now().ToString());
}

}  // namespace Stress
