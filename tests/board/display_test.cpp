/*
 * Plays short games on a real board and reads the result back from the scene: goal counters, the
 * tint of a goal's icon, and the sentence, icons and funds of the win panel. Each test lays out
 * blocks in a string, swipes, then lets frames pass, since the bar, the flashes and the panel all
 * move over time.
 */
#include "board/display/game_displayer.h"
#include "support/test_board.h"

namespace Testing {
namespace {

using testing::ElementsAre;

// The list position is the level written in a layout, so 5 is grove and 6 is golden-tree. Habitat
// at position 0 is what allows an animal goal: without a kind that brings the toucan the level is
// refused.
const std::string animalLevel = R"(
m_TileBlockDatasToLoad: [test/kinds/habitat, test/kinds/grassland, test/kinds/scrub, test/kinds/undergrowth,
                         test/kinds/young-tree, test/kinds/grove, test/kinds/golden-tree]
)";
const std::string twoTrees = "levelGoals: [{goalData: test/kinds/golden-tree, numberOfInstances: 2}]\n";
const std::string aToucan = "animalGoals: [{goalData: test/toucan}]\n";

// The icon template comes as an overlay file. Its one Image and one Text per goal are what the
// tests below look up.
BoardSetup WithGoalBar(const std::string& level) {
    return {.level = level,
            .objects = R"(
- name: Goals
  components:
    Canvas: {}
    GameDisplayer: {goalIcons: {parent: GoalBar, iconTemplate: test/goal}}
    GoalDisplayer: {text: Total}
  children:
    - {name: GoalBar, size: [900, 200], components: {GridLayout: {}}}
    - {name: Total, components: {Text: {}}}
)",
            .files = {{"templates/test/goal.yaml",
                       "{components: {Image: {}}, children: [{name: Count, components: {Text: {}}}]}"}}};
}

SceneObject& Bar() { return *Scenes().Find("GoalBar"); }

std::vector<std::string> Counters() {
    std::vector<std::string> texts;
    for (const auto& counter : Bar().GetAllInChildren<Text>()) texts.push_back(counter->text);
    return texts;
}

/// Runs to the frame in which the win panel is filled.
void AwaitThePanel(TestBoard& board) {
    ASSERT_TRUE(board.WaitUntil([&] { return board.Manager().iconGridLayout->Object().ChildCount() > 0; }));
}

TEST(GoalBar, CountsEachGoalAndLeavesAtTheEnd) {
    TestBoard board("5 5a . .", WithGoalBar(animalLevel + twoTrees + aToucan));
    board.Wait(0.6f);
    EXPECT_EQ(Bar().anchoredPosition.y, -125);
    EXPECT_THAT(Counters(), ElementsAre("0/2", "0/1"));
    EXPECT_EQ(Scenes().Find("Total")->Get<Text>()->text, "rescue 2 trees");

    // 5 and 5a merge into a single 6a, one tree of the two wanted. The animal is counted with the
    // following move, hence the second swipe before reading.
    board.Swipe(Left).Wait(1);
    board.Swipe(Right).Step();
    EXPECT_THAT(Counters(), ElementsAre("1/2", "1/1"));
    board.Manager().LoseStuck();
    board.Wait(2);
    EXPECT_EQ(Bar().anchoredPosition.y, 600);
}

TEST(GoalBar, FlashesOnceAsAGoalIsReachedAndOnceAsItIsLost) {
    // The toucan goal cannot be met here, so reaching the tree goal does not end the level and the
    // second swipe still works.
    TestBoard board(
        "5 5 .", WithGoalBar(animalLevel + "levelGoals: [{goalData: test/kinds/golden-tree}]\n" + aToucan));
    const auto flashes = [&] {
        const Image& icon = *Bar().GetInChildren<Image>();
        // The leading space stands for the untinted start, and a character is added only on a
        // change, so green for many frames and then plain again reads " G ".
        std::string seen = " ";
        for (int frame = 0; frame < 200; ++frame, board.Step()) {
            const Color tint = icon.DrawnColor();
            const char now = tint.r < 0.5f ? 'G' : tint.g < 0.5f ? 'R' : ' ';
            if (now != seen.back()) seen += now;
        }
        return seen;
    };
    EXPECT_EQ(flashes(), " ");
    board.Swipe(Left);
    EXPECT_EQ(flashes(), " G ");
    // Takes the tree from 6 back to 5, and the swipe brings the round in which the goal is seen as
    // lost.
    board.Block(0).Decrement(1);
    board.Swipe(Right);
    EXPECT_EQ(flashes(), " R ");
}

TEST(WinPanel, TellsWhatWasRestoredOrElseWhatWasRescued) {
    // Swiping "6a 5 5" left leaves 6a and 6: two trees and one animal. The sentence speaks of
    // animals only if the level has an animal goal, and it tells the number saved, which may
    // exceed the goal, as in the last row. Icons follow the goals, not the blocks.
    const struct {
        std::string layout, level, sentence;
        int icons;
    } rows[] = {
        {"5 5 .", "levelGoals: [{goalData: test/kinds/golden-tree}]", "You restored 1 tree!", 1},
        {"6a 5 5", animalLevel + twoTrees, "You restored 2 trees!", 1},
        {"6a 5 5", animalLevel + twoTrees + aToucan, "You rescued 1 animal!", 2},
        {"6a 6a . 2", animalLevel + twoTrees + aToucan, "You rescued 2 animals!", 2},
    };
    for (const auto& [layout, level, sentence, icons] : rows) {
        TestBoard board(layout, {.level = level});
        board.Wait(2);
        AwaitThePanel(board.Swipe(Left));
        EXPECT_EQ(board.Manager().treeTextDisplayer->text, sentence);
        const GridLayout& grid = *board.Manager().iconGridLayout;
        EXPECT_EQ(grid.Object().ChildCount(), icons);
        EXPECT_EQ(grid.columns, icons);
    }
}

TEST(WinPanel, ShowsItsIconsASecondApartAndCountsUpToTheFundsPaid) {
    // Both goals already stand as 4 and 6, so a swipe that merely moves a block wins.
    TestBoard board(
        "4 . 6",
        {.level = "levelGoals: [{goalData: test/kinds/golden-tree}, {goalData: test/kinds/young-tree}]"});
    AwaitThePanel(board.Swipe(Left));
    const auto icons = board.Manager().iconGridLayout->Object().GetAllInChildren<Image>();
    const Text& counter = *board.Manager().fundTextDisp;
    // Copied, because the counter's own text changes later.
    const std::string before = counter.text;
    board.Wait(0.9f);
    EXPECT_EQ(icons.at(0)->color.a, 1);
    EXPECT_EQ(icons.at(1)->color.a, 0);
    ASSERT_EQ(counter.text, before);

    ASSERT_TRUE(board.WaitUntil([&] { return counter.text != before; }));
    EXPECT_EQ(counter.text, "<color=orange>0</color> funds");
    // The count rises by one each frame, so seven frames after 0 it shows 7.
    board.Step(7);
    EXPECT_EQ(counter.PlainText(), "7 funds");
    board.Wait(2);
    EXPECT_EQ(counter.PlainText(), fmt::format("{} funds", Prefs().GetInt("funds")));
    EXPECT_EQ(icons[1]->color.a, 1);
    EXPECT_EQ(icons[1]->sprite, board.Kind("young-tree")->tileSprite);
}

}  // namespace
}  // namespace Testing
