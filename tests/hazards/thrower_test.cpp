/*
 * Plays walkers and seeds on small boards written as text, lets game time pass and compares the
 * board, the poses and the lifetimes with what is expected. The text lists rows from the top, so
 * cell (0, 0) is the first block of the last row. Waits add up within a test, so changing one
 * shifts the later checks.
 */
#include "hazards/natural/fire_hazard.h"
#include "hazards/throwers/bad_human.h"
#include "hazards/throwers/generic_explosion_seed.h"
#include "support/stage.h"
#include "support/test_hazard_board.h"

namespace Testing {
namespace {

// Longer than the fuse: the first seed test sees no burst after waits of 3.4 in total and finds it
// done after 3.9.
constexpr float untilTheBurst = 4.1f;

Ref<HazardBase> Drop(const std::string& name, Vec2 cell) {
    HazardBase& seed = HazardBase::Create(HazardBoard::Data(name));
    seed.SetPos(cell);
    seed.Begin();
    return seed;
}

TEST(Walker, WaitsWalksUpThrowsAtTheDiagonalAndWalksBack) {
    // The board's cells run from 0 to 2, so he stands one cell outside it, at -1 on the left or at
    // 3 above. In the second row he starts at height 10 but waits at 12.
    const struct {
        Vec2 from, waits, stands;
        const char *in, *throwing, *out;
    } rows[] = {
        {{-6, 1}, {-6, 1}, {-1, 1}, "right", "throw-side", "left"},
        {{1, 10}, {1, 12}, {1, 3}, "down", "throw-down", "up"},
    };
    for (const auto& [from, waits, stands, in, throwing, out] : rows) {
        HazardBoard board("3 3 4 / 3 4 3 / 4 3 3");
        const auto walker = board.Bring<BadHuman>("thrower", from);
        const Animator& poses = *walker->Object().Get<Animator>();
        board.Wait(2.9f);
        EXPECT_THAT(walker->GetPos(), IsAt(waits));
        board.Wait(1);
        EXPECT_EQ(poses.CurrentState(), in);
        board.Wait(2.3f);
        EXPECT_THAT(walker->GetPos(), IsAt(stands));
        EXPECT_EQ(poses.CurrentState(), throwing);
        EXPECT_EQ(poses.speed, 0);
        EXPECT_TRUE(board.Manager().WaitsForSwipe());

        board.Wait(2.6f);
        // At the start fours stand only on the diagonal, so a marked four shows that the throw
        // landed there.
        EXPECT_THAT(board.Row(), testing::HasSubstr("4L"));
        EXPECT_EQ(poses.CurrentState(), out);
        EXPECT_EQ(poses.speed, 1);
        board.Wait(2.4f);
        EXPECT_LT(glm::distance(walker->GetPos(), waits), 1.5f);
        board.Wait(0.5f);
        EXPECT_FALSE(walker);
    }
}

TEST(Walker, WithNoWayToWalkThrowsAtOnceAndAFireSettlesWhereItLands) {
    // Where it lands may lie inside the board's edge, which no fire from the sky would pick.
    const struct {
        const char *before, *after;
        int walkers;
    } rows[] = {{"3", "3f", 1}, {". . . / . 3 . / . . .", ". . . / . 3f . / . . .", 8}};
    for (const auto& [before, after, walkers] : rows) {
        HazardBoard board(before);
        board.Data<TowerHazard>("thrower")->otherHazard = board.Data("fire");
        Ref<BadHuman> walker;
        for (int i = 0; i < walkers; ++i) walker = board.Bring<BadHuman>("thrower", {3, 0});
        // Shorter than the 6.2 after which the walker above still stands at the board, so a walk
        // in and out would not fit.
        board.Wait(5.7f);
        EXPECT_EQ(board.Row(), after);
        EXPECT_FALSE(walker);
    }
}

TEST(Walker, LeavesTheMinersThatHeCarriedInButTakesAFireWithHim) {
    for (const std::string load : {"miners", "fire"}) {
        HazardBoard board("3");
        board.Data<TowerHazard>("carrier")->otherHazard = board.Data(load);
        const auto walker = board.Bring<BadHuman>("carrier");
        board.Wait(8.2f);
        EXPECT_FALSE(walker);
        EXPECT_EQ(board.Settle().Block(0).HasNaturalHazard(), load == "miners");
        EXPECT_EQ(Audio().PlayingCount("effects/fire"), 0);
    }

    // He carries them to a corner of the diagonal: a cell between the corners gives way to the first.
    HazardBoard board("3 3 3 / 3 3 3 / 3 3 3");
    for (int i = 0; i < 12; ++i) board.Bring<BadHuman>("carrier");
    board.Wait(8.2f);
    EXPECT_TRUE(board.Block(0, 0).HasNaturalHazard());
    EXPECT_FALSE(board.Block(1, 1).HasNaturalHazard());
}

TEST(Seed, ABadOneRidesItsBlockWithersTheBoxAroundAndLeavesItLocked) {
    HazardBoard board("4 5 4 5 / 3 . 1 3");
    const auto seed = Drop("bad-seed", {0, 0});
    board.Wait(0.1f);
    board.Swipe(Right).Wait(3.3f);
    EXPECT_EQ(board.Row(), "4 5 4 5 / . 3L 1 3");
    board.Wait(0.5f);
    // The box spans columns 0 to 2 around the block's new place, and the numbers in it drop by
    // two: 4 to 2, 5 to 3, 1 to -1. Column 3 is out of reach.
    EXPECT_EQ(board.Row(), "2 3 2 5 / . 1L -1 3");
    EXPECT_EQ(board.Block(1).GetChildren(), 0);
    board.Rounds(3).Wait(4);
    EXPECT_TRUE(board.Block(1).Lock);
    EXPECT_FALSE(seed->Object().IsActive());
}

TEST(Seed, AGoodOneHealsAndUnlocksItsBox) {
    HazardBoard board("1L 5 -2 1L");
    const auto seed = Drop("good-seed", {1, 0});
    board.Wait(untilTheBurst);
    // Two are added, so 1 becomes 3 and -2 becomes 0, but 5 stops at 6. The last block is two
    // cells away and keeps its lock.
    EXPECT_EQ(board.Row(), "3 6 0 1L");
    EXPECT_FALSE(board.Block(0).Lock);
    // Its burst plays out for the length of its fuse and a second more.
    board.Wait(3.7f);
    EXPECT_TRUE(seed->Object().IsActive());
    board.Wait(0.3f);
    EXPECT_FALSE(seed->Object().IsActive());
}

TEST(Seed, OnAnEmptyCellBurstsWhereItLiesAndRollsTheLockForEachBlock) {
    HazardBoard board("4 . 4 4");
    board.Data("bad-seed")->canLockTiles = true;
    Drop("bad-seed", {1, 0});
    board.Wait(untilTheBurst);
    EXPECT_EQ(board.Row(), "2 . 2 4");
    EXPECT_TRUE(board.Block(0).Lock && board.Block(2).Lock && !board.Block(3).Lock);
}

}  // namespace
}  // namespace Testing
