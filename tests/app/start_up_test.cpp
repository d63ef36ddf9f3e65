/*
 * Follows a launch from the splash, scene 0, to the menu, scene 1, then a return to the splash, a
 * launch that skips it, and the reading of the command line. The start-up tests depend on timing:
 * they wait for a set span and then look at what should or should not have happened by then.
 */
#include "app/launch_options.h"
#include "board/levels/preload_level_handler.h"
#include "services/audio/audio_manager.h"
#include "services/input/input_manager.h"
#include "services/scenes/transitions_leaves.h"
#include "support/playtest.h"
#include "support/test_game.h"

namespace {

using namespace Mossgrove;
using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

TEST(StartUp, TheSplashFillsItsBarAndTheLeavesOpenOnTheMenu) {
    TestGame game;
    game.Wait(2.2f);
    // Together with the check after the next wait, this pins the moment the level is set to
    // between 2.2 and 4.2 after the start.
    EXPECT_FALSE(PreloadLevelHandler::Instance()->PreloadIsSet());
    game.Wait(2);
    EXPECT_EQ(PreloadLevelHandler::Instance()->GetData(), Assets().Load<PreloadLevel>("levels/1"));
    EXPECT_THAT(game.Texts(), ElementsAre("Loading…"));

    const Ref<Image> bar = Scenes().Find("Bar")->Get<Image>();
    ASSERT_TRUE(game.WaitUntil([&] { return bar->fillAmount > 0.3f; }, 1));
    // Catches the bar part of the way, so one that jumped straight to full would fail. The text
    // must match it: a fill of 0.314 shows as 31%.
    EXPECT_LT(bar->fillAmount, 1);
    EXPECT_THAT(game.Texts(), ElementsAre(fmt::format("{:.0f}%", bar->fillAmount * 100)));
    // Input stays paused while the bar fills and must be free again once the menu is open.
    EXPECT_TRUE(InputManager::Instance()->isPaused());
    ASSERT_TRUE(game.WaitUntil([&] { return game.Shows("100%"); }, 1));

    game.Wait(2);
    EXPECT_EQ(Scenes().ActiveIndex(), 1);
    EXPECT_FALSE(InputManager::Instance()->isPaused());
    EXPECT_THAT(game.Buttons(), UnorderedElementsAre("Play", "Avatar", "Language", "Sound", "Quit"));
    EXPECT_EQ(Audio().PlayingCount("music/menu"), 1);
    EXPECT_THAT(game.errors, IsEmpty());
}

TEST(StartUp, ASecondSplashMakesNoSecondServices) {
    TestGame game({.scene = 1});
    // Kept from before the splash opens, so the check below tells the first curtain from a
    // replacement.
    const Ref<TransitionsLeaves> curtain = TransitionsLeaves::instance;
    Playtest(game).Open(0);
    game.Wait(8);
    EXPECT_EQ(Scenes().ActiveIndex(), 1);
    EXPECT_THAT(Scenes().FindAll<TransitionsLeaves>(), ElementsAre(curtain));
    EXPECT_EQ(Scenes().FindAll<AudioManager>().size(), 1);
    EXPECT_EQ(Scenes().FindAll<InputManager>().size(), 1);
    EXPECT_TRUE(curtain->IsOpen());
}

TEST(StartUp, ALaunchPastTheSplashIsReadyAtOnce) {
    // The launch is into scene 1, yet an object written into scene 9 must be there too, before the
    // test steps a frame.
    TestGame game({.scene = 1, .files = {{"scenes/9.yaml", "objects: [{name: Companion}]"}}});
    EXPECT_TRUE(Scenes().Find("Companion"));
    EXPECT_TRUE(PreloadLevelHandler::Instance()->PreloadIsSet());
    game.Step();
    game.Tap("Quit");
    EXPECT_TRUE(System().IsQuitting());
}

TEST(Launcher, ReadsItsFlagsAndRefusesNonsense) {
    const auto options =
        LaunchOptions::Parse(std::array{"--seed", "18446744073709551615", "game://auth?token=a", "--scene",
                                        "6", "--data-dir", "a b", "--platform", "p"});
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_EQ(options.scene, 6);
    EXPECT_EQ(options.dataFolder, "a b");
    EXPECT_EQ(options.platformFile, "p");
    EXPECT_EQ(options.link, "game://auth?token=a");

    // Each row breaks one rule: an unknown flag, a stray word, a missing value, a negative scene,
    // a trailing letter, an empty folder, a second link, and a number too large for an int.
    const std::vector<const char*> refused[] = {
        {"--fast"},       {"level"},          {"--scene"},        {"--scene", "-1"},
        {"--seed", "1x"}, {"--data-dir", ""}, {"a://b", "a://c"}, {"--scene", "99999999999"},
    };
    for (const auto& words : refused) EXPECT_THROW(LaunchOptions::Parse(words), UsageError) << words.back();
}

}  // namespace
