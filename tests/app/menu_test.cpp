/*
 * Checks the menu's language, sound and play buttons by tapping them and reading what the scene
 * then shows. Reopening the scene tests what outlives a change of scene, while a relaunch tests
 * what outlives the launch.
 */
#include "services/audio/audio_manager.h"
#include "services/localisation/text_localiser_ui.h"
#include "services/scenes/cut_scene_manager.h"
#include "support/playtest.h"
#include "support/test_game.h"

namespace {

using namespace Mossgrove;
using namespace Testing;

TEST(Menu, LanguageTurnsEveryTextAndLastsForTheLaunchOnly) {
    TestGame game({.scene = 1});
    const auto flag = [] { return Scenes().Find("Language")->Child(0).Get<Image>()->sprite->Id(); };
    const struct {
        const char *play, *skip, *flag;
    } rows[] = {
        {"Jogar", "Pular", "icons/flag-portuguese"},
        {"Jouer", "Passer", "icons/flag-french"},
        {"Play", "Skip", "icons/flag-english"},
        {"Jogar", "Pular", "icons/flag-portuguese"},
    };
    // One tap moves on by one language, so the fourth row shows that the choice wraps round to the
    // first.
    for (const auto& row : rows) {
        game.Tap("Language");
        game.Tap("Avatar");
        EXPECT_TRUE(game.Shows(row.play) && game.Shows(row.skip)) << row.play;
        // These messages are set by hand, since the test does not bring about the situations that
        // call for them. Each needs a text in the current language, and one that fits its box.
        for (const char* sentence : {"Invitation", "InBrowser", "Fetching", "NotSetUp", "Failed",
                                     "Unreadable", "NoAvatar", "NoBrowser"}) {
            const auto message = Scenes().Find("Message")->Get<TextLocaliserUI>();
            EXPECT_NE(message->SetLocalisedText(std::string("signIn") + sentence), "") << sentence;
            EXPECT_THAT(game.OverflowingTexts(), testing::IsEmpty());
        }
        EXPECT_EQ(flag(), row.flag);
        game.Tap("ClosePanel");
    }

    Playtest(game).Open(1);
    EXPECT_TRUE(game.Shows("Jogar"));
    EXPECT_EQ(flag(), "icons/flag-portuguese");
    game.Relaunch();
    // A fresh launch starts before the first row again, so one tap leads to Portuguese. Had the
    // choice been kept, the tap would have led on to French.
    game.Tap("Language");
    EXPECT_TRUE(game.Shows("Jogar"));
}

TEST(Menu, SoundStaysOffAndShowsItOnComingBack) {
    TestGame game({.scene = 1});
    game.Tap("Sound");
    Playtest(game).Open(1);
    EXPECT_EQ(AudioManager::instance->volume, 0);
    EXPECT_TRUE(Scenes().Find("SoundOff") && !Scenes().Find("SoundOn"));

    game.Tap("Sound");
    EXPECT_EQ(AudioManager::instance->volume, 1);
    EXPECT_TRUE(Scenes().Find("SoundOn") && !Scenes().Find("SoundOff"));
}

TEST(Menu, PlayLeadsThroughTheStoryUntilItHasBeenSeen) {
    TestGame game({.scene = 1, .files = {{"scenes/2.yaml", R"(
path: Assets/Scenes/cutscene
objects: [{name: Camera, template: main-camera, components: {CutSceneManager: {}}}])"}}});
    const auto play = [&] {
        game.Relaunch();
        game.Tap("Play");
        game.Wait(3);
        return Scenes().ActiveIndex();
    };
    EXPECT_EQ(play(), 2);
    // Arriving at the story without finishing it does not count as having seen it, so it comes up
    // a second time.
    ASSERT_EQ(play(), 2);
    Scenes().FindFirst<CutSceneManager>()->ValueAdd();
    EXPECT_EQ(play(), 4);
}

}  // namespace
