/*
 * Plays a scripted tour and reports the longest frame of each leg. Each line of a leg is looked up
 * in Playtest's commands, to which AddCommands adds more, and drives the game on; meanwhile the
 * FrameTimer's callback sorts the frames into played and hidden. The legs build on one another:
 * the story, for one, taps Play in the menu where the first leg ends.
 */
#include "board/round/game_manager.h"
#include "boosters/dock/booster_controller.h"
#include "hazards/hazard_manager.h"
#include "measuring.h"

namespace Benchmark {
namespace {

using namespace Mossgrove;

/// A stretch of the tour, in playtest's commands and the few that AddCommands adds.
struct Leg {
    const char* name;
    std::vector<std::string> commands;
};

/// A new installation, so that each picture, lesson and panel is seen for the first time.
const Leg legs[] = {
    {"splash and menu",
     {"until 1", "wait 1", "tap Language", "wait 0.3", "tap Language", "wait 0.3", "tap Language",
      "tap Avatar", "wait 1", "tap ClosePanel", "wait 0.5"}},
    {"story", {"tap Play", "until 2", "wait 1.5", "dismiss"}},
    {"map, with pans and pinches",
     {"until 4", "wait 1", "dismiss", "wait 1", "pinches 100 1000", "wait 0.5", "drag 800 600 200 1300",
      "wait 0.5", "drag 200 1300 900 500", "wait 0.5", "pinches 1000 100", "wait 0.5", "tap Reset",
      "wait 0.5", "tap CancelReset"}},
    {"shop and collection",
     {"tap ShopTab", "wait 1", "dismiss", "tap CollectionTab", "wait 1", "dismiss", "drag 540 1400 540 500",
      "wait 0.5", "tap MapTab", "wait 0.5"}},
    {"memory game", {"tap MemoryGame", "until 11", "wait 3", "dismiss", "cards"}},
    {"first level, with its lesson, pause and win",
     {"level 1", "wait 1", "dismiss", "tap Pause", "wait 0.3", "tap Resume", "auto 1000", "wait 5"}},
    {"last level, with every hazard and booster, and a loss",
     {"stock", "level 9", "dismiss", "auto 8", "booster watering-can", "booster rain", "booster certificate",
      "booster torrential-rain", "hazards", "lose", "wait 3"}},
};

// The commands keep references to the playtest and its game, so they can run only while both
// exist.
void AddCommands(Playtest& playtest) {
    using Arguments = Playtest::Arguments;
    GameDriver& game = playtest.game;
    // Waits for the scene by its index and then for the curtain, so that the next command does not
    // come too early.
    playtest.commands["until"] = [&](const Arguments& given) {
        if (!game.WaitUntil([&] { return Scenes().ActiveIndex() == given.Integer(0); }))
            throw std::runtime_error("the scene did not come");
        playtest.AwaitCurtain();
    };
    playtest.commands["pinches"] = [&](const Arguments& given) {
        constexpr int fromLimitToLimit = 16;
        for (int i = 0; i < fromLimitToLimit; ++i)
            game.Pinch(Screen::bounds.Centre(), given.Number(0), given.Number(1));
    };
    playtest.commands["cards"] = [&](const Arguments&) {
        // Two rows of four: eight taps, with a second after each.
        for (const int y : {600, 900})
            for (const int x : {200, 430, 650, 880}) {
                game.Tap(Vec2{x, y});
                game.Wait(1);
            }
    };
    playtest.commands["stock"] = [](const Arguments&) {
        for (const auto& slot : Assets().Load<BoosterContainer>("boosters/shop")->Container)
            BoosterContainer::GivePlayer(slot.item, 1);
    };
    playtest.commands["booster"] = [&](const Arguments& given) {
        Scenes().FindFirst<BoosterController>()->infiniteUsage = true;
        game.Tap(given.Word(0));
        game.Wait(0.5f);
        // The target is the cell of the first block in the list, so the board must hold at least
        // one.
        game.Tap(Camera::Main()->WorldToScreen(GameManager::instance->m_TileBlocks[0]->spaceToFill->Pos()));
        playtest.bot.Dismiss();
        game.Wait(0.5f);
    };
    playtest.commands["hazards"] = [&](const Arguments&) {
        constexpr int movesEach = 6;
        // Gives each hazard six moves and two more seconds, then brings the next without checking
        // that the last has ended.
        for (const auto& hazard : HazardManager::Instance()->HazardDatas()) {
            HazardManager::Instance()->ChooseHazard(hazard.data);
            playtest.bot.Play(movesEach);
            game.Wait(2);
        }
    };
    // Brings the loss about directly, since the bot's play does not guarantee one.
    playtest.commands["lose"] = [](const Arguments&) { GameManager::instance->LoseStuck(); };
}

}  // namespace

void MeasureTour() {
    GameDriver game;
    Playtest playtest(game);
    AddCommands(playtest);

    // The curtain is shut in the frame in which a scene arrives, and in its first frame.
    constexpr int hiddenFrames = 2;
    // Kept apart, so that a slow frame behind the curtain does not count against a leg.
    std::vector<Duration> played, hidden;
    Ref<Camera> camera;
    int sinceArrival = 0;
    const FrameTimer timer(game, [&](Duration frame) {
        // A new scene brings another main camera. exchange yields the camera of the frame before:
        // if it is still the same the count goes on, else it returns to 0. The arrival frame gets
        // 0 and the next one 1, both below 2 and so hidden; the third gets 2 and counts as played.
        sinceArrival = std::exchange(camera, Camera::Main()) == Camera::Main() ? sinceArrival + 1 : 0;
        (sinceArrival < hiddenFrames ? hidden : played).push_back(frame);
    });
    for (const Leg& leg : legs) {
        for (const std::string& line : leg.commands) {
            const std::string name = Playtest::Arguments(line).Word(0);
            // For "drag 800 600 200 1300" the name is drag, and the four numbers are left as
            // arguments. at throws on an unknown name, so a mistyped command ends the tour.
            playtest.commands.at(name)(Playtest::Arguments(line.substr(name.size())));
        }
        // exchange hands over this leg's frames and leaves the list empty for the next. A share of
        // 1 picks the longest. The hidden frames are not reset but gather over all legs.
        Report(fmt::format("Longest frame: {}", leg.name), Percentile(std::exchange(played, {}), 1), "50 ms");
    }
    Report("Longest frame behind the shut curtain", Percentile(hidden, 1));
}

}  // namespace Benchmark
