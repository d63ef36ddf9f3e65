/*
 * Plays swipes on boards written as text and compares the text that comes back. A slash parts the
 * rows, a dot is an empty cell, a number is a block's stage, and the row written last is y = 0.
 * Flick() leaves the slide under way, so a test can interfere before Settle(), while Swipe() is
 * used where the board is read at rest.
 */
#include "board/round/board_actions.h"
#include "support/test_board.h"

namespace Testing {
namespace {

// In "1 0 0 ." the two 0s merge into a 1 beside the wall block, and that new 1 may not merge
// again, so the row ends as "1 1 . ." and not as "2 . . .".
TEST(Move, SlidesAndMergesByTheRules) {
    const struct {
        const char *before, *after;
    } rows[] = {
        // Each block merges at most once, and those behind fill the gap.
        {"0 0 0 .", "1 0 . ."},
        {"0 0 0 0", "1 1 . ."},
        {"1 0 0 .", "1 1 . ."},
        {"0 . . 0", "1 . . ."},
        {"0 1 0 .", "0 1 0 ."},
        // Locked blocks and trees slide but do not merge, the trees even before they are locked.
        {". 0L 0 .", "0L 0 . ."},
        {". 0 0L .", "0 0L . ."},
        {". 6 . 6", "6 6 . ."},
        // Animals and eggs ride along, and two never share a block.
        {"1 . 1a .", "2a . . ."},
        {"1a . 1 .", "2a . . ."},
        {"1 1e . .", "2e . . ."},
        {". 1a 1a .", "1a 1a . ."},
        {". 1a 1e .", "1a 1e . ."},
        // Bare earth smothers a fire and lifts what was burning.
        {"3f . 0 .", "4 . . ."},
        {"-2f 0 . .", "0 . . ."},
        {"3f . 1 .", "3f 1 . ."},
        {"0 . 3f .", "0 3f . ."},
        {"3f . 0a .", "3f 0a . ."},
        {"6f . 0 .", "6f 0 . ."},
    };
    for (const auto& [before, after] : rows) EXPECT_EQ(TestBoard(before).Swipe(Left).Row(), after) << before;
}

TEST(Move, MergesNearestTheWallInEveryDirection) {
    const char* cross = ". 0 . / 0 0 0 / . 0 .";
    EXPECT_EQ(TestBoard(cross).Swipe(Right).Row(), ". . 0 / . 0 1 / . . 0");
    EXPECT_EQ(TestBoard(cross).Swipe(Up).Row(), "0 1 0 / . 0 . / . . .");
    EXPECT_EQ(TestBoard(cross).Swipe(Down).Row(), ". . . / . 0 . / 0 1 0");
}

TEST(Move, StartsAsTheFingerLiftsAndTakesNoSecondSwipe) {
    TestBoard board(". . . / . . 0");
    board.Flick(Left);
    // The block already answers to its target cell (0, 0) while its position is still short of it,
    // on the way from x = 2.
    EXPECT_LT(board.Block(0, 0).Pos().x, 2);

    board.Flick(Up);
    board.Manager().Shift(Right);
    EXPECT_EQ(board.Settle().Row(), ". . . / 0 . .");
    EXPECT_EQ(board.Manager().totalRounds, 1);
}

TEST(Move, ASwipeThatChangesNoCellIsNoMoveEvenDuringAHop) {
    // With spawns on, a swipe wrongly counted as a move would also show up as an extra block.
    TestBoard board("0 1 . .", {.spawns = true});
    board.Swipe(Left).Swipe(Left);
    EXPECT_EQ(board.Row(), "0 1 . .");
    EXPECT_EQ(board.Manager().totalRounds, 0);

    // The waits that those swipes left behind do not play the next one twice.
    EXPECT_EQ(board.Swipe(Right).Manager().totalRounds, 1);
    EXPECT_EQ(board.Manager().m_TileBlocks.size(), 3);
}

TEST(Move, RaisesTheRoundEventBeforeItsMerges) {
    TestBoard board("0 0");
    std::vector<size_t> blocksSeen;
    // Both blocks must still be listed when the event is raised: a count of 1 would mean that the
    // merge had already removed one.
    GameManager::OnNextRoundPassed.Subscribe(board.Manager(), [&] {
        EXPECT_TRUE(board.Block(0).isMerging);
        blocksSeen.push_back(board.Manager().m_TileBlocks.size());
    });
    board.Swipe(Left);
    EXPECT_THAT(blocksSeen, testing::ElementsAre(2));
}

TEST(Move, ABlockHealedToTheTopDuringItsMergeStaysATree) {
    TestBoard board("5 . 5");
    board.Flick(Left).Block(0).Increment(3);
    EXPECT_EQ(board.Settle().Row(), "6 . .");
}

TEST(InputLock, HoldsForItsTimeAndConditionAndTheFirstToEndFreesTheSwipes) {
    TestBoard board(". . 0");
    bool closed = false;
    // Time alone does not open this lock: after two seconds the condition still holds it.
    board.Manager().LockInput(1, [&] { return closed; });
    board.Wait(2);
    EXPECT_EQ(board.Swipe(Left).Row(), ". . 0");
    closed = true;
    EXPECT_EQ(board.Swipe(Left).Row(), "0 . .");

    // The lock of one second frees the swipes although the one of sixty is still running.
    board.Manager().LockInput(60);
    board.Manager().LockInput(1);
    board.Wait(1.1f);
    EXPECT_EQ(board.Manager().Phase(), "NextInput");
    EXPECT_EQ(board.Swipe(Right).Row(), ". . 0");
}

TEST(InputLock, ThatEndsDuringASlideOrAfterTheLevelStartsNoWait) {
    TestBoard board("1 . 0");
    // This lock runs out in mid-slide, and must not open the input before the blocks have come to
    // rest.
    board.Flick(Left).Manager().LockInput(0);
    board.Step(3);
    EXPECT_FALSE(board.Manager().WaitsForSwipe());
    EXPECT_EQ(board.Settle().Manager().Phase(), "NextInput");

    board.Manager().LockInput(1);
    EXPECT_EQ(board.Manager().Phase(), "LockInput");
    board.Manager().LoseStuck();
    board.Wait(1.1f);
    EXPECT_EQ(board.Manager().Phase(), "Loser");
}

TEST(Undo, LeavesCellsAndBlocksAgreeing) {
    // Undo does not bring back a block that was merged away. ". 1 1 2" becomes "2 2 . .", then the
    // survivor drops to 1 in its old cell and the other 2 returns to the end, which gives ". 1 .
    // 2". The second undo finds nothing more to take back.
    const struct {
        const char *before, *undone;
    } rows[] = {
        {". 0 1 2a", ". 0 1 2a"},
        {". 1 1 2", ". 1 . 2"},
    };
    for (const auto& [before, undone] : rows) {
        TestBoard board(before, {.spawns = true});
        board.Manager().UndoShift();
        EXPECT_EQ(board.Row(), before) << "there is no move to take back yet";

        board.Swipe(Left);
        for (int again = 0; again < 2; ++again) {
            board.Manager().UndoShift();
            EXPECT_EQ(board.Settle().Row(), undone);
        }
    }
}

TEST(Undo, TakesBackOnlyTheLastMoveAndNotWhileSwipesAreBlocked) {
    TestBoard board("0 0 .");
    board.Swipe(Left).Swipe(Right);
    board.Manager().blockShift = true;
    board.Manager().UndoShift();
    EXPECT_EQ(board.Row(), ". . 1");

    // Rewinding an ActionSystem directly is not stopped by blockShift, which is still true. The
    // block goes back to column 0 but stays a 1, so the merge of the first swipe stands.
    ActionSystem recorder;
    recorder.Record(std::make_unique<MergeAction>(board.Block(2), board.Manager().m_TileBlocks));
    recorder.Rewind();
    EXPECT_EQ(board.Settle().Row(), "1 . .");
}

}  // namespace
}  // namespace Testing
