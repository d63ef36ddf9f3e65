/*
 * Plays boosters the way a player does: a tap on a dock button selects one, a tap on a cell aims
 * it, and after its show the board changes and the amount owned drops. Most tests run on
 * BoosterBoard, which owns two of each test booster and has the dock up before the test body
 * begins. The amounts are read in two ways, from the live inventory with Owned() and from the save
 * with Saved(), since a use or a gift must reach both. The last test leaves the test assets behind
 * and plays the boosters that ship with the game.
 */
#include "boosters/dock/booster_controller.h"
#include "services/audio/pause_manager.h"
#include "services/localisation/localisation_system.h"
#include "support/bot.h"
#include "support/playtest.h"
#include "support/stage.h"
#include "support/test_hazard_board.h"

namespace Testing {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// Each key becomes an asset under test/boosters/, the path that Named() loads. The expected rows
// below follow from these values: the can lifts one block by 3, the rain lifts the aimed block and
// its direct neighbours by 2, and the storm lifts the whole board by 1. No block rises above 6.
constexpr const char* testBoosters = R"(
assets:
  can: {type: WaterCanBooster, description: Waters, icon: boosters/watering-can, canSprite: boosters/pouring-can,
        boosterTheme: sounds/watering, BoosterCinematic: boosters/watering}
  rain: {type: RainBooster, AreaRange: 3, icon: boosters/rain, boosterTheme: sounds/rain, BoosterCinematic: boosters/rain}
  storm: {type: RainBooster, isTorrential: true, healingAmount: 1, icon: boosters/torrential-rain,
          boosterTheme: sounds/storm, BoosterCinematic: boosters/torrential-rain}
  deed: {type: CertificateBooster, gridExpansion: {duration: 0.1}, icon: boosters/certificate,
         boosterTheme: sounds/certificate, BoosterCinematic: boosters/certificate}
)";

// The sounds include the boosterTheme of each test booster, so keep the two lists in step.
constexpr const char* servicesWithThemes = R"(
name: Services
children:
  - name: Audio
    components:
      AudioManager:
        banksToLoad: [master]
        sounds: [sounds/menu, sounds/fire, sounds/fire-hit, sounds/watering, sounds/rain, sounds/storm,
                 sounds/certificate]
  - {name: Score, tag: ScoreManager, components: {ScoreManager: {stageScoreBoard: test/score}}}
)";

Ref<Booster> Named(const std::string& name) { return Assets().Load<Booster>("test/boosters/" + name); }

int Owned(const std::string& name) { return BoosterContainer::OfPlayer().AmountOf(Named(name)); }

// Reads the slots as they were saved and not the live inventory, so it shows whether a change was
// written at once. A booster without a slot counts as 0.
int Saved(const std::string& name) {
    for (const auto& slot : BoosterContainer::SavedSlots(BoosterContainer::inventoryKey))
        if (slot.item == Named(name)) return slot.amount;
    return 0;
}

// Both arguments are YAML text. The controller's is pasted between braces, so it must be a list of
// fields such as "infiniteUsage: true", and an empty string leaves the component without settings.
BoardSetup WithDock(const std::string& controller = "", const std::string& level = "") {
    return {.level = level,
            .objects = "- {template: boosters/dock, components: {BoosterController: {" + controller + "}}}",
            .files = {{"test/boosters.yaml", testBoosters},
                      {"templates/test/services.yaml", servicesWithThemes}}};
}

/// What the count on a booster's dock button reads.
std::string CountShown(const std::string& name) {
    return Scenes().Find(name)->Get<BoosterButton>()->numText->text;
}

/// A board whose player owns two of each booster, with the dock up.
class BoosterBoard : public HazardBoard {
public:
    explicit BoosterBoard(const std::string& layout, const std::string& controller = "",
                          const std::string& level = "")
        : HazardBoard(layout, WithDock(controller, level)) {
        // The boosters are handed out before Start(), so that the dock finds them when the level
        // comes up. The second of waiting gives the dock time to appear before the first tap.
        for (const char* name : {"can", "rain", "storm", "deed"})
            BoosterContainer::GivePlayer(Named(name), 2);
        Start();
        Wait(1);
    }

    // Takes board coordinates, where a cell reaches half a unit to each side of its whole-numbered
    // centre: (-0.4, -0.4) still hits cell (0, 0), but 2.6 lies past the last cell of a row of
    // three.
    void TapCell(float x, float y = 0) { Tap(Stage::OnScreen({x, y})); }
    void Use(const std::string& booster, float x, float y = 0) {
        Tap(booster);
        TapCell(x, y);
        AwaitEffect();
    }
    // Returns only after the booster has acted and the blocks are at rest. If no booster is being
    // applied there is nothing to wait for, so tests also call it after taps that should have had
    // no effect.
    void AwaitEffect() {
        EXPECT_TRUE(WaitUntil([] { return !Scenes().FindFirst<BoosterController>()->IsApplying(); }));
        Settle();
    }
};

// A screen point and not a cell, so it goes to Tap() and not to TapCell().
constexpr Vec2 offTheBoard{540, 200};

// Takes the can as an example: aimed at (-0.4, -0.4) it lifts the -2 in cell (0, 0) to 1, and
// aimed at (0.4, 1.4) it lifts the 5 in cell (0, 1) to 6, where growth stops. The deed lifts
// nothing but adds a full row on top.
TEST(Boosters, EachActsWhereItIsAimedByTouchAndByMouse) {
    const struct {
        const char *booster, *after;
        Vec2 aim;
    } rows[] = {
        {"can", "0 0 0 0 / 5 . 0 0 / 1 0 0 6", {-0.4f, -0.4f}},
        {"can", "0 0 0 0 / 6 . 0 0 / -2 0 0 6", {0.4f, 1.4f}},
        {"rain", "0 0 0 0 / 6 . 0 0 / 0 2 0 6", {0, 0}},
        {"storm", "1 1 1 1 / 6 . 1 1 / -1 1 1 6", {3, 2}},
        {"deed", ". . . . / 0 0 0 0 / 5 . 0 0 / -2 0 0 6", {1, 1}},
    };
    // Counts whole words, so only a plain "6" is a golden tree.
    const auto goldenTrees = [](const std::string& row) {
        std::istringstream words(row);
        return static_cast<int>(std::ranges::count(std::views::istream<std::string>(words), "6"));
    };
    for (const bool mouse : {false, true}) {
        for (const auto& [booster, after, aim] : rows) {
            SCOPED_TRACE(fmt::format("{}, mouse: {}", booster, mouse));
            // The goal of 9 is out of reach, as no row ends with more than two trees. The level
            // therefore goes on, and the swipes and the count can be checked after the effect.
            BoosterBoard game("0 0 0 0 / 5 . 0 0 / -2 0 0 6", "",
                              "levelGoals: [{goalData: test/kinds/golden-tree, numberOfInstances: 9}]");
            game.useMouse = mouse;
            game.Use(booster, aim.x, aim.y);

            EXPECT_EQ(game.Row(), after);
            EXPECT_THAT(game.Manager().GetWinnerBlocksCounts(), testing::ElementsAre(goldenTrees(after)))
                << "the goal counts what the booster grew before the next swipe";
            EXPECT_EQ(Saved(booster), 1);
            EXPECT_TRUE(game.Manager().WaitsForSwipe());
            game.Wait(1);
            EXPECT_THAT(game.Buttons(), IsEmpty()) << "one booster a level";
            EXPECT_FLOAT_EQ(Scenes().FindFirst<Light>()->intensity, 1);
        }
    }
}

TEST(Boosters, EachActsOnlyOnceItsShowAndItsOwnDurationAreOver) {
    const struct {
        const char* booster;
        float seconds;  // the can tilts for as long as its template's own watering can lasts
    } rows[] = {{"can", 0.65f + 0.9f + 1.5f}, {"rain", 1.5f + 1.6f + 1.5f}, {"deed", 1.6f + 1.5f}};
    for (const auto& [booster, seconds] : rows) {
        SCOPED_TRACE(booster);
        BoosterBoard game("0 . / 0 0");
        const std::string before = game.Row();
        game.Tap(booster);
        game.TapCell(0);
        game.Wait(seconds - 0.1f);
        EXPECT_EQ(game.Row(), before);
        game.Wait(0.3f);
        EXPECT_NE(game.Row(), before);
    }
}

TEST(Boosters, ATorrentialRainReachesEveryBlockWhereverTheOneBeforeWasAimed) {
    // Without infiniteUsage the level would allow one booster only, and this test needs two in a
    // row.
    BoosterBoard game("0 0 0 0 / 0 . 0 0 / 0 0 0 0", "infiniteUsage: true");
    game.Use("can", 3, 2);
    game.Use("storm", 0, 0);
    // The corner that the can had raised to 3 ends at 4 and the others at 1, so the storm covers
    // the board from its own aim at the opposite corner.
    EXPECT_EQ(game.Row(), "1 1 1 4 / 1 . 1 1 / 1 1 1 1");
}

TEST(Boosters, WaterEndsTheFireOrTheMinersThatItReachesBeforeTheyDoHarm) {
    // A second hazard that comes to a block already taken must not live on out of the water's reach.
    const struct {
        const char *booster, *hazard, *late, *after;
    } rows[] = {
        {"can", "fire", "", "4f . -2f"},       {"can", "miners", "", "4 . -2"},
        {"rain", "fire", "", "3f . -2f"},      {"rain", "miners", "", "3 . -2"},
        {"storm", "fire", "", "2f . 2f"},      {"storm", "miners", "", "2 . 2"},
        {"can", "fire", "miners", "4f . -2f"}, {"rain", "miners", "fire", "3 . -2"},
        {"storm", "fire", "fire", "2f . 2f"},
    };
    // The block at 0 is in reach of each booster. The block at 2 shows what the hazard does when
    // left alone, falling from 1 to -2, except under the storm, which reaches both and leaves two
    // 2s.
    for (const auto& [booster, hazard, late, after] : rows) {
        SCOPED_TRACE(fmt::format("{} on {} and {}", booster, hazard, late));
        BoosterBoard game("1 . 1");
        const auto reached = game.Strike(hazard, 0);
        // Without a late hazard both names stand for the same one, so the final check holds for
        // either kind of row.
        const auto alsoThere = *late ? game.Strike(late, 0) : reached;
        game.Strike(hazard, 2);
        game.Use(booster, 0);
        EXPECT_FALSE(game.Block(0).HasNaturalHazard());
        EXPECT_EQ(game.Rounds(3, 1).Row(), after);
        // Empty references mean that the hazards are gone altogether and not merely detached from
        // the block.
        EXPECT_FALSE(reached || alsoThere);
    }
}

TEST(Boosters, CancellingFreesTheSwipesAndOneTapSelectsAgain) {
    const std::map<std::string, std::function<void(BoosterBoard&)>> ways = {
        {"a second tap", [](auto& game) { game.Tap("can"); }},
        {"a tap off the board", [](auto& game) { game.Tap(offTheBoard); }},
        {"a tap just past the last cell", [](auto& game) { game.TapCell(2.6f); }},
        {"a drag onto the dock",
         [](auto& game) {
             game.Drag(Stage::OnScreen({1, 0}), *game.TapPoint("can"));
         }},
        {"a drag from the dock",
         [](auto& game) {
             game.Drag(*game.TapPoint("can"), Stage::OnScreen({1, 0}));
         }},
    };
    for (const bool mouse : {false, true}) {
        BoosterBoard game(". 0 .");
        game.useMouse = mouse;
        // One board serves all the ways in turn, so each pass also proves that the cancel before
        // it left the can ready to be selected with a single tap.
        for (const auto& [way, cancel] : ways) {
            SCOPED_TRACE(fmt::format("{}, mouse: {}", way, mouse));
            game.Tap("can");
            EXPECT_TRUE(game.Shows("Waters"));
            EXPECT_FALSE(game.Manager().WaitsForSwipe());

            cancel(game);
            game.Step();
            EXPECT_FALSE(game.Shows("Waters"));
            EXPECT_TRUE(game.Manager().WaitsForSwipe());
        }
        // A working swipe and an untouched stock of two show that no cancel left a lock behind or
        // spent a can.
        EXPECT_EQ(game.Swipe(Left).Row(), "0 . .");
        EXPECT_EQ(Owned("can"), 2);
    }
}

TEST(Boosters, TheLastOneChosenIsUsedWhateverTheMouseCrosses) {
    BoosterBoard game("0 0 0");
    game.useMouse = true;
    game.Tap("storm");
    game.Tap("can");
    // Passing over another button with the mouse must not select it. The result tells the boosters
    // apart: the can gives "0 0 3", the storm would have raised all three blocks.
    game.MoveTo(*game.TapPoint("rain"));
    game.TapCell(2);
    game.AwaitEffect();

    EXPECT_EQ(game.Row(), "0 0 3");
    EXPECT_EQ(Owned("storm"), 2);
}

TEST(Boosters, NoTouchIsASwipeUntilTheBoosterHasActedThoughAnotherLockEnds) {
    BoosterBoard game(". . 0");
    // This lock runs out during the wait below, while the can is selected, and must not open the
    // swipes that the booster still holds.
    game.Manager().LockInput(0.5f);
    game.Tap("can");
    game.Wait(1);
    // The drag starts on the block and serves as the can's aim. The block grows from 0 to 3 where
    // it stands, so neither the drag nor the flick after it has moved it.
    game.Drag(Stage::OnScreen({2, 0}), Stage::OnScreen({0, 0}));
    game.Flick(Left);
    game.AwaitEffect();

    EXPECT_EQ(game.Row(), ". . 3");
}

TEST(Boosters, APanelOverTheBoardKeepsItsTaps) {
    BoosterBoard game("0 0 0");
    game.Tap("can");
    // The panel now lies between the finger and the board. The tap on it does not aim the can, yet
    // it ends the choice, so the swipes are free again.
    Assets().Load<Template>("ui/panel")->Instantiate(Scenes().Find("Hud"));
    game.TapCell(1);
    game.AwaitEffect();

    EXPECT_EQ(Owned("can"), 2);
    EXPECT_TRUE(game.Manager().WaitsForSwipe());
}

TEST(Boosters, EachUseSpendsOneAndNoneIsUsedAtZero) {
    BoosterBoard game("-2 .", "infiniteUsage: true");
    game.Tap("can");
    game.TapCell(0);
    // The second pair of taps comes while the first can is still pouring and must not spend
    // another one.
    game.Tap("can");
    game.TapCell(0);
    PauseManager::Pause();
    // Six seconds are longer than the can's whole show of about three, so an unchanged row proves
    // that the show stands still during a pause.
    game.Wait(6);
    EXPECT_EQ(game.Row(), "-2 .");
    PauseManager::UnPause();
    game.AwaitEffect();
    EXPECT_EQ(Owned("can"), 1);
    EXPECT_EQ(CountShown("can"), "1");

    game.Use("can", 0);
    EXPECT_EQ(CountShown("can"), "0");
    // Hud positions count from the centre with y upwards and screen points count with y downwards,
    // hence the flipped sign: a button at (100, -50) is tapped 100 right of the centre and 50
    // below it.
    game.Tap(Vec2{1, -1} * Scenes().Find("can")->Position() + Screen::bounds.Centre());
    EXPECT_EQ(game.sounds.back(), "effects/booster-unavailable");
    game.TapCell(0);
    game.AwaitEffect();
    // Two cans took the block from -2 to 1 and then to 4. A third would have shown as 6.
    EXPECT_EQ(game.Row(), "4 .");

    // Removing from an empty stock must not leave a debt: one given afterwards counts as one and
    // not as zero.
    BoosterContainer::OfPlayer().Remove(Named("can"), 1);
    BoosterContainer::GivePlayer(Named("can"), 1);
    EXPECT_EQ(Saved("can"), 1);
}

TEST(Boosters, ALevelThatEndsOrIsLeftMeanwhileSpendsNone) {
    // A booster is spent when it acts and not when it is chosen or aimed, so both stages are cut
    // short here by a win, and the second also by quitting.
    for (const bool underWay : {false, true}) {
        BoosterBoard game("0 .");
        game.Tap("rain");
        if (underWay) game.TapCell(0);
        game.Manager().Win();
        game.Step();
        game.TapCell(0);
        // Long enough for the rain's whole show, so an effect that outlived the level would have
        // come through by now.
        game.Wait(8);
        EXPECT_FALSE(game.Manager().blockShift);
        EXPECT_THAT(game.Buttons(), Not(Contains("rain")));

        game.Start();
        game.Wait(1);
        game.Tap("rain");
        game.TapCell(0);
        game.Quit();
        game.Relaunch();
        EXPECT_EQ(Owned("rain"), 2);
    }
}

TEST(Boosters, AGiftJoinsWhatIsSavedOnceALaunch) {
    TestBoard game("0 .", WithDock("", "triggerBoosterUse: true\nnewBooster: test/boosters/can"));
    BoosterContainer::GivePlayer(Named("rain"), 1);
    game.Start();
    game.Wait(1);
    EXPECT_THAT(game.Buttons(), testing::UnorderedElementsAre("can", "rain"));
    // The gift is three cans, added to the saved stock at each launch: 3 after the first and 6
    // after the second, while the rain keeps its 1.
    EXPECT_EQ(Saved("can"), 3);

    game.Relaunch();
    game.Start();
    EXPECT_EQ(Saved("can"), 6);
    EXPECT_EQ(Saved("rain"), 1);
}

TEST(Boosters, ASavedAmountBelowZeroTakesMoreAgain) {
    TestBoard game("0 .", WithDock());
    // An amount below zero counts as none, so two given make 2 and not 1.
    BoosterContainer::OfPlayer().Container = {{Named("rain"), -1}};
    game.Relaunch();
    BoosterContainer::GivePlayer(Named("rain"), 2);
    EXPECT_EQ(Owned("rain"), 2);
}

TEST(Boosters, ALevelWithoutADockKeepsTheSaveAndAResetEmptiesIt) {
    TestBoard game("0 .", WithDock());
    BoosterContainer::GivePlayer(Named("rain"), 4);
    // Without this key the level comes up with no dock. Starting and relaunching in that state
    // must not write an empty inventory over the four that are saved.
    SaveGame().DeleteKey(BoosterContainer::unlockKey);
    game.Relaunch();
    game.Start();
    game.Wait(1);
    EXPECT_THAT(game.Buttons(), IsEmpty());
    game.Relaunch();
    EXPECT_EQ(Owned("rain"), 4);

    BoosterContainer::ResetPlayers();
    // The level is started between the reset and the relaunch, so that a stale copy of the
    // inventory would have its chance to bring the four back.
    game.Start();
    game.Relaunch();
    EXPECT_EQ(Owned("rain"), 0);
}

TEST(Boosters, EveryShippedOneWorksFromAFullDockAndLeavesTheBoardInView) {
    TestGame game;
    Playtest play(game);
    const auto boosters = Assets().LoadAll<Booster>("boosters");
    for (const auto& booster : boosters) BoosterContainer::GivePlayer(booster, 1);

    for (const auto& booster : boosters) {
        SCOPED_TRACE(booster->Id());
        play.OpenLevel("9");
        Bot(game).Dismiss();
        game.Wait(1);
        // Each language gets its own round of select, check and cancel, because the description is
        // on screen only while the booster is selected. English comes last and stays for the real
        // use below.
        for (const Language language : {Language::PortugueseBR, Language::France, Language::English}) {
            LocalisationSystem::language = language;
            LocalisationSystem::UpdateLanguage();
            game.Tap(booster->AssetName());
            EXPECT_THAT(game.OverflowingTexts(), IsEmpty());
            game.Tap(offTheBoard);
        }
        game.Tap(booster->AssetName());
        game.Tap(Stage::OnScreen({1, 1}));
        game.Wait(1);
        // Only some boosters show a watering can. It is looked for one second after the aim, while
        // the show is still running.
        if (const auto can = Scenes().FindFirst<WateringCinematic>()) {
            EXPECT_EQ(can->Object().Get<SpriteRenderer>()->color, booster->ColorOverlay());
        }
        game.Wait(5);

        EXPECT_EQ(BoosterContainer::OfPlayer().AmountOf(booster), 0);
        EXPECT_THAT(game.sounds, Contains(booster->GetTheme()->EventReference));
        // The board is measured after the effect, so a booster that adds cells must also have
        // moved the camera back far enough.
        const Rect view = Camera::Main()->View(), board = GridGenerator::board->Bounds();
        EXPECT_TRUE(view.Contains(board.min) && view.Contains(board.max));
    }
}

}  // namespace
}  // namespace Testing
