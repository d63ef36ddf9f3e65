/*
 * Sends the monkey round a fixed list of scenes and levels on one set of saves, checking the game
 * after every frame. Go picks a stop, Arrive gets there by a relaunch or by opening a level, and
 * Stay lets the monkey act. Meanwhile the game calls Watch through afterFrame, which advances the
 * frame counter that ends each stay and the whole tour. A failed check throws out of whichever
 * step was running, and Go then saves the screen before passing the exception on.
 */
#include <variant>

#include "board/round/level_states.h"
#include "board/score/score_board.h"
#include "boosters/dock/booster_controller.h"
#include "child.h"
#include "monkey.h"
#include "samples.h"
#include "services/scenes/scene_index.h"
#include "support/board_at_rest.h"
#include "support/playtest.h"
#include "support/sign_in.h"
#include "way_on.h"

namespace Stress {
namespace {

using namespace Mossgrove;

/// A scene, or else a level.
using Stop = std::variant<int, std::string>;

const std::vector<Stop> stops = {SceneIndex::splash,     "1", "3",    SceneIndex::map,          "5", "7",
                                 SceneIndex::cutScene,   "9", "dino", SceneIndex::menu,         "2", "4",
                                 SceneIndex::memoryGame, "6", "8",    SceneIndex::sampleBrowser};

/// Takes the monkey to every scene and level in turn, on one set of saves, and watches every frame.
class Tour {
public:
    explicit Tour(Run& run) : run(run), game({.seed = run.dice.Seed()}) {
        platform.avatars = {{3, Samples::avatarDna}, {7, FakePlatform::Dna("")}};
        platform.items = {{1, Samples::waterDna}, {2, Samples::certificateDna}};
        platform.records = {{"3", "vexlo-dino", "The_First_Dino"}, {"3", "vexlo-tree", "2000"}};
        // Set only once the members exist, since Watch uses nearly all of them.
        game.afterFrame = [this] { Watch(); };
    }

    void Go() {
        constexpr int64_t longestStay = 10000;
        // The size is shared out among the 16 stops, up to a cap: 32000 frames give a level 2000
        // and a scene a fifth of that, 400.
        const int64_t stay = std::min(run.size / std::ssize(stops), longestStay);
        try {
            // Both conditions matter. A tiny size still visits every stop once, even with stays of
            // no length, and a large one goes round the list again until the frames are used up.
            for (size_t visit = 0; frames < run.size || visit < stops.size(); ++visit) {
                const Stop& stop = stops[visit % stops.size()];
                const bool isLevel = std::holds_alternative<std::string>(stop);
                where =
                    fmt::format("visit {}, which began at {}", visit,
                                isLevel ? "level " + get<1>(stop) : fmt::format("scene {}", get<0>(stop)));
                Arrive(stop);
                Stay(isLevel ? stay : stay / 5);
            }
        } catch (const std::exception&) {
            ShowScreen();
            throw;
        }
        game.Quit();
        // Checked once more, because quitting can raise a fault of its own after the last watched
        // frame.
        RequireNoFault(game);
        run.tally["frames"] = frames;
    }

private:
    void Arrive(const Stop& stop) {
        const int* scene = std::get_if<int>(&stop);
        const bool signsIn = stop == Stop("dino") || run.dice.OneIn(8);
        // A scene needs a launch that starts in it, signing in needs one with the platform's
        // settings, and the sample browser has no way to a level. In other cases the level opens
        // within the launch that is running, on top of whatever the monkey left behind.
        if (scene || signsIn || Scenes().ActiveIndex() == SceneIndex::sampleBrowser) {
            game.options.scene = scene ? *scene : SceneIndex::menu;
            game.options.seed = run.dice.Seed();
            game.options.platformFile = signsIn ? platform.SettingsFile() : "";
            game.Relaunch();
            if (signsIn) SignIn(game, platform);
        }
        // Half the arrivals reset the funds to between 0 and 199, and three in four hand out 0 or
        // 1 of each booster in the shop, so that both poor and well-supplied players occur.
        if (run.dice.OneIn(2)) Funds() = run.dice.Below(200);
        if (!run.dice.OneIn(4))
            for (const auto& slot : Assets().Load<BoosterContainer>("boosters/shop")->Container)
                BoosterContainer::GivePlayer(slot.item, run.dice.Below(2));
        if (scene) return;
        // The tour's own change of scene must not meet one that the monkey has begun.
        if (game.options.scene == SceneIndex::splash) game.Wait(5);
        playtest.OpenLevel(get<1>(stop));
    }

    void Stay(int64_t length) {
        // The 3 must match the number of tempers, which are numbered from 0.
        Monkey monkey(game, run.dice, static_cast<Monkey::Temper>(run.dice.Below(3)));
        // Nothing in the loop counts: the frames go up in Watch as the gestures step the game.
        for (const int64_t end = frames + length; frames < end;) {
            monkey.Act();
            if (run.dice.OneIn(100)) CheckWayOn();
        }
        CheckWayOn();
        Draw();
    }

    void CheckWayOn() {
        // The sample browser is a program of its own, with no other scene to go to.
        if (Scenes().ActiveIndex() == SceneIndex::sampleBrowser) return;
        // This plays until the place is left, so the monkey may carry on somewhere else
        // afterwards.
        RequireWayOn(game);
        ++run.tally["ways on found"];
    }

    void Watch() {
        constexpr int framesBetweenDrawings = 1500;
        // Noted before the checks, so that a frame which fails one has already been named.
        Doing(fmt::format("frame {}, {}", ++frames, where));
        platform.Poll();
        RequireNoFault(game);
        Require(Funds() >= 0, "the funds are overdrawn");
        ++run.tally[fmt::format("frames in scene {:>2}", Scenes().ActiveIndex())];
        CountStart("pauses", Time().scale == 0);
        if (run.dice.OneIn(framesBetweenDrawings)) Draw();
        WatchBoard();
    }

    void WatchBoard() {
        const Ref<GameManager> board = GameManager::instance;
        if (!board) return;
        if (BoardIsAtRest()) {
            const auto broken = BrokenBoardRules();
            Require(broken.empty(), "{}", fmt::join(broken, "; "));
        }
        const auto dock = Scenes().FindFirst<BoosterController>();
        CountStart("boosters used", dock && dock->IsApplying());
        CountStart("levels won", board->IsIn<Winner>());
        CountStart("levels lost", board->IsIn<Loser>());
        CountStart("moves", board->IsMoving());
    }

    // Counts beginnings, not frames. The exchange stores the new state and returns the old, so
    // false, true, true, false, true adds 2; something not seen before starts as false.
    void CountStart(const std::string& what, bool isGoingOn) {
        if (!std::exchange(goingOn[what], isGoingOn) && isGoingOn) ++run.tally[what];
    }

    void Draw() {
        game.PixelAt({0, 0});
        ++run.tally["frames drawn"];
    }

    void ShowScreen() {
        const auto file =
            std::filesystem::temp_directory_path() / fmt::format("stress-{}.png", game.options.seed);
        // Named after the seed of the current launch, which Arrive draws anew at each relaunch,
        // and not after the seed of the run.
        game.Shot(file);
        fmt::print(stderr, "stress: the screen is in {}\n{}\n", file.string(), playtest.State().dump());
    }

    Run& run;
    FakePlatform platform;
    GameDriver game;
    Playtest playtest{game};
    std::string where;
    int64_t frames = 0;
    std::map<std::string, bool> goingOn;
};

}  // namespace

void MonkeyTour(Run& run) { Tour(run).Go(); }

}  // namespace Stress
