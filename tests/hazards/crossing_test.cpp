/*
 * Checks the hazards that cross the board in a line: trucks, which wreck the blocks in their lane,
 * and the reforesting front, which improves them. A board is written as text, with rows from top
 * to bottom, and read back in the same form with Row. Bring places a hazard at its starting point.
 * A truck then needs either Begin or four rounds before it drives, while the front here sets off
 * with time alone.
 */
#include "hazards/directional/reforest.h"
#include "hazards/directional/truck_hazard.h"
#include "support/test_hazard_board.h"

namespace Testing {
namespace {

TEST(Truck, WrecksItsLaneAndNoOtherAndLeaves) {
    const struct {
        const char* hazard;
        Vec2 from;
        const char *after, *clip;
    } rows[] = {
        {"truck", {-6, 1}, "1 2 3 / -1 . -1 / 3 2 1", "right"},
        {"truck", {2, 10}, "1 2 -1 / 4 . -1 / 3 2 -1", "down"},
        {"diagonal-truck", {5, 5}, "1 2 -1 / 4 . 6 / -1 2 1", "stand"},
    };
    for (const auto& [hazard, from, after, clip] : rows) {
        HazardBoard board("1 2 3 / 4 . 6 / 3 2 1");
        const auto truck = board.Bring<TruckHazard>(hazard, from);
        truck->Begin();
        board.Step(2);
        EXPECT_EQ(truck->Object().Get<Animator>()->CurrentState(), clip);
        board.Wait(6);
        EXPECT_EQ(board.Row(), after);
        EXPECT_FALSE(truck);
    }

    // Each block that it wrecks becomes one of its damaged kinds, drawn anew.
    HazardBoard board("3 3 3 3 3 3 3 3");
    // The grove is on the list as well, but the pattern below accepts only -1 and -2, so a truck
    // must pass over kinds that are not damaged. Finding both numbers shows that the kind is drawn
    // for each block and not once for the whole lane.
    board.Data("truck")->tileBlocksTypesToChange = {board.Kind("grove"), board.Kind("dug-out"),
                                                    board.Kind("burnt")};
    board.Bring<TruckHazard>("truck", {-6, 0})->Begin();
    board.Wait(6);
    EXPECT_THAT(board.Row(), testing::AllOf(testing::MatchesRegex("(-[12] ?)+"), testing::HasSubstr("-1"),
                                            testing::HasSubstr("-2")));
}

TEST(Truck, ChasesOffAnAnimalOnceAndLocksTheLandUntilItHasRecovered) {
    HazardBoard board("3a");
    board.Data("truck")->canLockTiles = true;
    board.Bring<TruckHazard>("truck")->Begin();
    board.Wait(10);
    EXPECT_EQ(board.Settle().Row(), "-1");
    EXPECT_EQ(board.Manager().lostAnimals.size(), 1);
    EXPECT_TRUE(board.Block(0).Lock);
    // Two levels down, it is still damaged after one round.
    EXPECT_EQ(board.Rounds(1).Row(), "-1");
    // Three rounds after the crossing the block is back at 0, and the lock has gone with the
    // damage.
    EXPECT_EQ(board.Rounds(2).Row(), "0");
    EXPECT_FALSE(board.Block(0).Lock);
}

TEST(Truck, ThatDrivesLeftIsEndedByTheManager) {
    HazardBoard board("3");
    const auto truck = board.Bring<TruckHazard>("truck", {4, 0});
    // Begin is not called here: the fourth round sets the truck going. It is still there 4.8
    // seconds later and must be gone by 5.2.
    board.Rounds(4).Wait(4.8f);
    EXPECT_TRUE(truck);
    board.Wait(0.4f);
    EXPECT_FALSE(truck);
}

TEST(Crossing, LeavesAnEndedLevelAlone) {
    HazardBoard board("4 3a");
    board.Bring<TruckHazard>("truck")->Begin();
    board.Bring<Reforest>("reforest");
    board.Manager().Win();
    board.Wait(6);
    EXPECT_EQ(board.Row(), "4 3a");
    EXPECT_EQ(board.Block(0).health, 4);
}

TEST(Reforest, ImprovesItsLaneAndGoesWithItsSignOnceWellPastTheBoard) {
    // The front raises blocks to 3 and leaves higher ones alone. Along the bottom row it turns 1 5
    // into 3 5; down the left column it turns both the 2 and the 1 into 3.
    for (const auto& [from, after] : {std::pair{Vec2{-6, 0}, "2 2 / 3 5"}, {Vec2{0, 10}, "3 2 / 3 5"}}) {
        HazardBoard board("2 2 / 1 5");
        const auto front = board.Bring<Reforest>("reforest", from);
        board.Wait(6);
        EXPECT_EQ(board.Row(), after);
        EXPECT_FALSE(front || board.Warning().IsActive());
        // More rounds must not bring back a front that has already left.
        board.Rounds(4).Wait(6);
        EXPECT_FALSE(board.Hazards().HazardIsComing());
    }
}

TEST(Reforest, LeavesEachBlockAtTheLevelOfItsKindForFireAndWaterToGoBy) {
    // Its front brings undergrowth (3): a grove stays as it is, cleared and burnt land grow.
    HazardBoard board("5 0 -2");
    board.Bring<Reforest>("reforest");
    board.Wait(6);
    EXPECT_EQ(board.Settle().Row(), "5 3 3");
    EXPECT_EQ(board.Block(0).health, 5);
    EXPECT_EQ(board.Block(2).health, 3);
    // The seeds start from the health that the front has left behind: 5 falls to 3 and 3 rises to
    // 5. The third block gets no seed and stays at 3, so the rounds alone change nothing.
    board.Data("bad-seed")->Apply(board.Block(0));
    board.Data("good-seed")->Apply(board.Block(1));
    EXPECT_EQ(board.Rounds(4).Row(), "3 5 3");
}

TEST(Reforest, GrowsOnlyKindsOfTheBlocksOwnRankOrHigher) {
    HazardBoard board("6 3");
    // Both kinds are on offer, yet each block must end as pink-tree, so grassland is ruled out for
    // the 3 as well as for the 6.
    board.Data("reforest")->tileBlocksTypesToChange = {board.Kind("grassland"), board.Kind("pink-tree")};
    board.Bring<Reforest>("reforest");
    board.Wait(6);
    for (const int x : {0, 1}) EXPECT_EQ(board.Block(x).m_TileBlockData->AssetName(), "pink-tree") << x;
}

}  // namespace
}  // namespace Testing
