/*
 * Plays one launch to get real saves, then starts the game again and again on mutated copies of
 * them. PlayOn takes each launch through the shop, the collection, a level and the menu. The game
 * may refuse a value, but must show no fault.
 */
#include "board/round/game_manager.h"
#include "child.h"
#include "engine/storage/save_file.h"
#include "monkey.h"
#include "mutation.h"
#include "player.h"
#include "services/scenes/scene_index.h"

namespace Stress {
namespace {

using namespace Mossgrove;

/// What the game itself saves for someone who has chosen a language, won and shopped.
std::vector<SaveFile::Change> HealthySaves(Dice& dice) {
    const TempFolder folder;
    {
        Player player(folder.Path(), dice.Seed());
        player.playtest.Open(SceneIndex::menu);
        player.game.Tap("Language");
        do player.Win();
        while (!Player::CanAffordBooster());
        player.Purchase();
    }
    std::vector<SaveFile::Change> values;
    // The player has ended with the block above, so its last saves are in the file.
    const SaveFile::Tables tables = SaveFile(folder.Path() / "saves.db").ReadAll();
    for (size_t table = 0; table < tables.size(); ++table)
        for (const auto& [key, value] : tables[table]) values.push_back({table, key, value});
    return values;
}

/// Goes wherever the saves are read or added to.
void PlayOn(Player& player, Dice& dice) {
    GameDriver& game = player.game;
    player.ChooseBooster();
    player.Buy();
    game.Tap("CollectionTab");
    game.Wait(0.5f);
    game.PixelAt({0, 0});

    player.playtest.OpenLevel("1");
    for (int gesture = 0; gesture < 10; ++gesture) Monkey(game, dice, Monkey::Temper::Frantic).Act();
    // The gestures may have left the level, and then there is no manager. Otherwise the win is
    // forced, so that a result is added to the damaged saves.
    if (GameManager::instance) GameManager::instance->Win();
    game.Wait(3);
    player.playtest.Open(SceneIndex::menu);
}

}  // namespace

void FuzzSavedValues(Run& run) {
    const std::vector<SaveFile::Change> healthy = HealthySaves(run.dice);
    for (int i = 0; i < run.size; ++i) {
        std::string story = fmt::format("launch {}", i);
        // Each launch starts from the healthy values, so damage does not pile up.
        auto values = healthy;
        for (auto& [table, key, value] : values) {
            // About half the values stay intact, so that one bad value does not always hide what
            // the others do.
            if (run.dice.OneIn(2)) continue;
            value = Mutate(*value, run.dice);
            story += fmt::format("\n  {}: {}", key, Printable(*value));
            ++run.tally["values mutated"];
        }
        Doing(story);

        const TempFolder folder;
        // Written by SaveFile itself, so the file is well formed and only its values are bad.
        SaveFile(folder.Path() / "saves.db").Write(values);
        Player player(folder.Path(), run.dice.Seed());
        PlayOn(player, run.dice);
        RequireNoFault(player.game);
        // Counted and not required, since a mutant can still be a valid value.
        run.tally["reads refused"] += player.game.Logged("Skipped a saved value");
    }
}

}  // namespace Stress
