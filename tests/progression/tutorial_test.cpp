/*
 * Checks when tutorial dialogs appear, in what order, and how long they hold back the player's
 * swipes. Teaching builds a board whose lessons are one-line dialogs, and Read taps through them
 * and returns their lines, so a test can compare a whole sequence with one string. A lesson can
 * hang on a scene index, a kind of block, a hazard or an animal, and what has been shown is
 * remembered in the preferences. The last test plays the shipped game instead.
 */
#include "progression/tutorial/tutorial_manager.h"
#include "support/playtest.h"
#include "support/test_hazard_board.h"

namespace Testing {
namespace {

constexpr const char* lessons = R"(
type: DialogObject
assets:
  one: {dialogue: [{name: A, dialog: one}]}
  two: {dialogue: [{name: A, dialog: two}]}
  animal: {dialogue: [{name: A, dialog: animal}]}
)";

/// A level with these lessons, and with one about toucans.
BoardSetup Teaching(const std::string& entries, const std::string& level = "") {
    // The entries become the general lessons, while the toucan lesson is present in every board
    // built here. A test that puts an animal on its board must therefore expect that lesson too.
    return {.level = level,
            .objects = R"(
- name: Tutorial
  template: dialog/box
  components: {TutorialManager: {tutorials: test/general, tutorialAnimal: test/animals}}
)",
            .files = {
                {"lesson.yaml", lessons},
                {"test/general.yaml", "{type: TutorialToShow, tutorials: [" + entries + "]}"},
                {"test/animals.yaml",
                 "{type: TutorialAnimal, tutorials: [{entity: test/toucan, dialogObject: lesson/animal}]}"}}};
}

DialogUI& Box() { return *Scenes().FindFirst<DialogUI>(); }

/// Taps through the one-line dialogs that are due, and returns their lines.
std::string Read(GameDriver& game) {
    std::string lines;
    for (int shown = 0; shown < 5 && !Box().HasClosed(); ++shown) {
        // Three taps per dialog: the line is read after the first, when it stands in full, and the
        // other two close the box. The outer limit of five ends the loop if a box never closes.
        for (int tap = 0; tap < 3; ++tap) {
            game.Tap(Vec2{540, 1700});
            if (tap == 0) lines += Box().textLabel->text + ";";
        }
    }
    return lines;
}

TEST(Tutorial, ShowsTheLessonsOfASceneOnceAndHoldsTheSwipesForAtLeastThreeSeconds) {
    // The middle entry names another scene, 4, so its lesson must be missing from the lines read,
    // while both entries for scene 20 appear in the order listed.
    HazardBoard board("2 .",
                      Teaching("{sceneIndex: 20, dialogObject: lesson/one}, {sceneIndex: 4, dialogObject: "
                               "lesson/animal}, {sceneIndex: 20, dialogObject: lesson/two}"));
    board.Step(2);
    EXPECT_EQ(Read(board), "A: one;A: two;");
    // The dialogs have closed but the hold has not run out, so the row stays as it was. After
    // three more seconds the same swipe moves the 2.
    EXPECT_EQ(board.Swipe(Right).Row(), "2 .");
    board.Wait(3);
    EXPECT_EQ(board.Swipe(Right).Row(), ". 2");

    board.Relaunch();
    board.Start();
    board.Step(2);
    EXPECT_EQ(Read(board), "");
    // The key is "First" followed by the asset's name and type, and the value is the key with
    // "_SHOWN" added. Changing either format would show old players their lessons again.
    EXPECT_EQ(Prefs().GetString("Firstone (DialogObject)"), "Firstone (DialogObject)_SHOWN");
}

TEST(Tutorial, LessonsOfOneMoveComeInTurnWithTheSwipesHeldUntilTheLastHasClosed) {
    // One move sets off three lessons. They come as animal, block, hazard, although the hazard
    // entry is listed before the block entry.
    HazardBoard board("2a .", Teaching("{hazard: true, hazardType: NATURAL, dialogObject: lesson/two},"
                                       "{entity: test/kinds/scrub, dialogObject: lesson/one}",
                                       R"(
m_TileBlockDatasToLoad: [test/kinds/habitat, test/kinds/grassland, test/kinds/scrub, test/kinds/undergrowth,
                         test/kinds/young-tree, test/kinds/grove, test/kinds/golden-tree]
hazardLevel: test/hazards/miners
roundsToSpawn: 1)"));
    board.Swipe(Right);
    // The end of another lock does not free them either.
    board.Manager().LockInput(0.1f);
    board.Wait(5);
    EXPECT_EQ(Box().textLabel->text, "A: animal");
    for (int tap = 0; tap < 2; ++tap) board.Tap(Vec2{540, 1700});
    // One of three dialogs has closed here, and swipes must still be held. They are free one step
    // after the last has closed.
    EXPECT_FALSE(board.Manager().WaitsForSwipe());
    EXPECT_EQ(Read(board), "A: one;A: two;");
    board.Step();
    EXPECT_EQ(board.Swipe(Left).Row(), "2a .");
}

TEST(Tutorial, OnlyTheFirstBlockWithALessonIsAskedAndOnlyAnAnnouncedHazard) {
    // The 2 is the scrub and the 3 the undergrowth. The scrub stands first on the board, so its
    // lesson wins although the undergrowth is first in the list.
    HazardBoard board("2 3", Teaching("{entity: test/kinds/undergrowth, dialogObject: lesson/two},"
                                      "{entity: test/kinds/scrub, dialogObject: lesson/one},"
                                      "{hazard: true, hazardType: NATURAL, dialogObject: lesson/animal}",
                                      "hazardLevel: test/hazards/fire"));
    EXPECT_EQ(Read(board.Rounds(1)), "A: one;");
    // Setting the current hazard is no announcement, so its lesson stays away. The scrub still
    // comes first and has had its lesson, so the undergrowth is not asked either.
    board.Hazards().CurrentHazard = "NATURAL";
    EXPECT_EQ(Read(board.Rounds(1)), "");
    board.Bring<HazardBase>("truck");
    // The first block is no longer scrub after this and has no lesson of its own, which makes the
    // undergrowth the first block with one.
    board.Block(0).Decrement(1);
    EXPECT_EQ(Read(board.Rounds(1)), "A: two;");
}

/// A fire is announced for three frames only, so this fails if the tutorial hears of the move first.
TEST(Tutorial, TheShippedGameExplainsTheFirstFire) {
    TestGame game({.scene = 1});
    Playtest play(game);
    play.OpenLevel("3");
    // Closes what the level opens with, so that a box found open after the move can only come from
    // the move.
    play.bot.Dismiss();
    HazardManager::Instance()->SetRoundsToSpawn(1);
    play.bot.Play(1);
    ASSERT_FALSE(Box().HasClosed());
    EXPECT_EQ(Box().testDialog->Id(), "lessons/settled-hazard");
}

}  // namespace
}  // namespace Testing
