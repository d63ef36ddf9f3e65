/*
 * Plays the story scene up to the map and checks who tells it, how it can end and when it counts
 * as seen. The tests drive the game by taps and waits, then read the active scene, the dialog box
 * and the number kept by CutSceneManager, which goes from 0 to 1. Where an avatar matters, a fake
 * platform supplies it together with the records that choose the storyteller.
 */
#include "platform/game/vexlo_verdan_manager.h"
#include "progression/dialog/dialog_ui.h"
#include "services/scenes/cut_scene_manager.h"
#include "support/playtest.h"
#include "support/sign_in.h"
#include "support/test_game.h"

namespace Testing {
namespace {

using namespace Mossgrove;

constexpr int story = 2, map = 4;

DialogUI& StoryBox() { return *Scenes().FindFirst<DialogUI>(); }

void TapUpToTheAnswers(GameDriver& game) {
    // The limit of 200 taps keeps a stuck dialog from hanging the run; the test then fails at a
    // later check.
    for (int taps = 0; taps < 200 && !game.TapPoint("Answer1"); ++taps) game.Tap(Vec2{540, 1700});
}

bool ReachesTheMap(GameDriver& game) {
    return game.WaitUntil([] { return Scenes().ActiveIndex() == map; });
}

TEST(Story, EndsAtTheMapOnlyAfterItsLastLineAndCountsAsSeen) {
    TestGame game({.scene = story});
    TapUpToTheAnswers(game);
    game.Tap("Answer2");
    // A long wait shows that an answer alone does not end the story. Only the dismissal of what
    // follows may change the scene and the stored number.
    game.Wait(20);
    EXPECT_EQ(Scenes().ActiveIndex(), story);
    EXPECT_EQ(CutSceneManager::LoadInt(), 0);
    Bot(game).Dismiss();
    EXPECT_TRUE(ReachesTheMap(game));
    EXPECT_EQ(CutSceneManager::LoadInt(), 1);
}

TEST(Story, CanBeSkippedInTheMiddleOfALine) {
    TestGame game({.scene = story});
    // More than ten characters are on show but the line may still be being written, so the skip
    // also has to silence the lettering sound, as the last check demands.
    ASSERT_TRUE(game.WaitUntil([] { return StoryBox().textLabel->text.size() > 10; }));
    game.Tap("SkipStory");
    EXPECT_TRUE(ReachesTheMap(game));
    EXPECT_EQ(CutSceneManager::LoadInt(), 1);
    EXPECT_EQ(Audio().PlayingCount("effects/lettering"), 0);
}

TEST(Story, IsToldBesideTheAvatarAndByTheOtherGuideWhenTheLastRecordEarnsHer) {
    const struct {
        // The order of the records decides: 12 followed by 0 leaves the scientist in place, while
        // 0 followed by 12 brings the guide.
        std::vector<const char*> records;
        const char* told;
    } rows[] = {{{}, "story/scientist"}, {{"12", "0"}, "story/scientist"}, {{"0", "12"}, "story/guide"}};
    for (const auto& [records, told] : rows) {
        // Declared before the game, so that it is destroyed after it and outlasts whatever the
        // game still asks of it.
        FakePlatform platform;
        platform.avatars = {{7, FakePlatform::Dna("")}};
        for (const char* data : records) platform.records.push_back({"7", "vexlo-frst", data});
        TestGame game({.scene = 1, .platformFile = platform.SettingsFile()});
        SignIn(game, platform);
        Playtest(game).Open(story);
        // The answer is late: the scientist has begun.
        game.Wait(2);
        AwaitRecords(game, platform, "vexlo-frst");
        game.Wait(8);

        // Changing the storyteller halfway must not leave a second dialog box behind, or StoryBox
        // could return the wrong one.
        ASSERT_EQ(Scenes().FindAll<DialogUI>().size(), 1);
        EXPECT_EQ(StoryBox().textLabel->text, Assets().Load<DialogObject>(told)->dialogue.at(0).dialog);
        EXPECT_TRUE(StoryBox().VexloAvatar->IsActiveInHierarchy());
        // Compares two truths, so it holds in every row: the guide's picture is live exactly when
        // the guide's dialog is the one being told.
        EXPECT_EQ(Scenes().Find("Guide")->Get<Image>()->IsLive(),
                  StoryBox().testDialog->Id() == "story/guide");
        TapUpToTheAnswers(game);
        game.Tap("Answer1");
        EXPECT_TRUE(ReachesTheMap(game));
    }
}

TEST(Story, WithoutAnAvatarShowsTheScientistEvenAfterASignIn) {
    TestGame game({.scene = story});
    // Being signed in is not enough to show an avatar. None was supplied here, so the scientist
    // must remain.
    VexloVerdanManager::useVexlo = true;
    game.Wait(8);
    EXPECT_TRUE(StoryBox().scientitst->IsLive());
    EXPECT_FALSE(StoryBox().VexloAvatar->IsActive());
}

}  // namespace
}  // namespace Testing
