/*
 * Checks the two hazards that settle on a block, fire and miners: when they do damage, how fire
 * spreads, and what becomes of them when their block moves, merges or is already taken. Strike
 * puts a hazard on a given cell, whereas Bring lets it choose its own. Rounds then count towards
 * the damage and waits let hops and exits finish. In the text of a row, f marks a block touched by
 * fire.
 */
#include "hazards/natural/fire_hazard.h"
#include "hazards/natural/garimpeiro_hazard.h"
#include "support/test_hazard_board.h"

namespace Testing {
namespace {

// Seconds to wait after a round for the miners to land, since their damage comes with the landing
// and not with the round.
constexpr float aHop = 0.7f;

// Returns the fire's settings by reference, so that a test can change them before it strikes.
NaturalHazard& Fire() { return *HazardBoard::Data<NaturalHazard>("fire"); }

TEST(Fire, TakesFewerLevelsFromTallerGrowth) {
    HazardBoard board("6 5 4 3 0");
    for (int x = 0; x < 5; ++x) board.Strike("fire", x);
    EXPECT_EQ(board.Rounds(2).Row(), "6f 5f 4f 3f 0f");
    // The third round does the damage: 6 loses three levels, 5 loses four, and 4 and 3 lose five
    // each. The 0 ends at -2, the lowest level.
    EXPECT_EQ(board.Rounds(1).Row(), "3f 1f -1f -2f -2f");
}

TEST(Fire, BurnsOutARoundAfterItsLastHitAndLeavesItsMark) {
    // The fire hits every third round and goes out one round after its last hit. With maxTimes 0
    // it still hits once, so 3 + 1 = 4; with 2 it lasts 6 + 1 = 7 rounds.
    for (const auto& [maxTimes, lastRound] : {std::pair{0, 4}, {2, 7}}) {
        HazardBoard board("2");
        Fire().maxTimes = maxTimes;
        const auto fire = board.Strike("fire", 0);
        board.Rounds(lastRound - 1);
        EXPECT_TRUE(fire);
        EXPECT_EQ(Audio().PlayingCount("effects/fire"), 1);
        // The f stays on the block after the fire has gone, so it does not prove that a fire is
        // still burning.
        EXPECT_EQ(board.Rounds(1).Row(), "-1f");
        EXPECT_FALSE(fire || board.Block(0).HasNaturalHazard());
        EXPECT_EQ(Audio().PlayingCount("effects/fire"), 0);
    }
}

TEST(Fire, SpreadsInItsFifthRoundAndEveryFourthAfter) {
    const struct {
        TraversalType way;
        const char *first, *later;
    } rows[] = {
        {TraversalType::DIRECTIONAL, "1 . 1 / 1 1f 1f / 1 1 1", "1 . 1f / 1 1f 1f / 1 1 1"},
        {TraversalType::RADIAL, "1 . 1 / 1f 1f 1f / 1 1f 1", "1f . 1f / 1f 1f 1f / 1f 1f 1f"},
    };
    for (const auto& [way, first, later] : rows) {
        HazardBoard board("1 . 1 / 1 1 1 / 1 1 1");
        Fire().willSpread = true;
        Fire().pathFindingType = way;
        // Puts the damage out of reach, so that the levels stay at 1 and the rows differ only by
        // the spread.
        Fire().roundsToDamage = 99;
        board.Strike("fire", 1, 1);
        EXPECT_EQ(board.Rounds(4).Count<FireHazard>(), 1);
        EXPECT_EQ(board.Rounds(1).Row(), first);
        // Round 9 is the first fire's next turn and adds nothing. Round 10 is the fifth for the
        // fires lit in round 5, and those reach the corners.
        EXPECT_EQ(board.Rounds(4).Row(), first);
        EXPECT_EQ(board.Rounds(1).Row(), later);
        // Only a radial fire reaches for a block that comes beside it later.
        board.Put(1, 2, "1");
        // Brings the count to round 13, the first fire's third turn after 5 and 9.
        board.Rounds(3);
        EXPECT_EQ(board.Block(1, 2).damaging, way == TraversalType::RADIAL);
    }
}

TEST(Fire, CanSpreadByTheClock) {
    HazardBoard board("1 1");
    Fire().willSpread = true;
    const auto fire = board.Strike("fire", 0).As<FireHazard>();
    // Starts the timed spreading by hand. No round passes in this test, and the fire spreads after
    // about ten seconds.
    fire->StartRoutine(fire->UpdateForm());
    board.Wait(9.9f);
    EXPECT_EQ(board.Row(), "1f 1");
    board.Wait(0.2f);
    EXPECT_EQ(board.Row(), "1f 1f");
}

TEST(Fire, FollowsItsBlockAndGoesOutInAMergeOfEitherSide) {
    // Swiping left, the other block merges into the burning one and the result is only 0. Swiping
    // right, the burning block merges into its neighbour and the pair grows to 3 as usual.
    for (const auto& [way, after] : {std::pair{Left, "0 . ."}, {Right, ". . 3"}}) {
        HazardBoard board(". . . / 2 2 .");
        const auto fire = board.Strike("fire", 0);
        board.Swipe(Up).Step();
        EXPECT_EQ(fire->GetPos(), Vec2(0, 1));
        board.Swipe(way).Step();
        EXPECT_EQ(board.Row(), std::string(after) + " / . . .");
        EXPECT_FALSE(fire);
    }
}

TEST(Fire, StrikesTheEdgeAndFizzlesOutOnAnEmptyCell) {
    HazardBoard board(". . . / . 1 . / . . .");
    // Only the centre holds a block, and the fires fall on edge cells. With 40 of them, one that
    // chose the centre would very likely show up as a survivor.
    for (int i = 0; i < 40; ++i) board.Bring<FireHazard>("fire");
    board.Wait(1.2f);
    EXPECT_EQ(board.Count<FireHazard>(), 0);
    EXPECT_EQ(Audio().PlayingCount("effects/fire"), 0);
}

TEST(NaturalHazards, KeepToABlockOfTheirOwn) {
    for (const auto& [first, second] : {std::pair{"fire", "miners"}, {"miners", "fire"}, {"fire", "fire"}}) {
        SCOPED_TRACE(fmt::format("{} then {}", first, second));
        HazardBoard board("5");
        const auto there = board.Strike(first, 0), late = board.Strike(second, 0);
        EXPECT_EQ(board.Block(0).affectedHazard.Get(), there.As<IHazard>().Get());
        board.Wait(2.2f);
        EXPECT_TRUE(there);
        EXPECT_FALSE(late);
        board.Settle();
    }

    // A spreading fire passes over the miners' block, and a fire from the sky picks a block without miners.
    {
        HazardBoard spread("1 1 1");
        Fire().willSpread = true;
        Fire().roundsToDamage = 99;
        spread.Strike("miners", 2);
        spread.Strike("fire", 1);
        EXPECT_EQ(spread.Rounds(5).Settle().Row(), "1f 1f 1");
    }
    for (const Vec2 free : {Vec2{0, 0}, Vec2{2, 1}, Vec2{1, 2}}) {
        HazardBoard board("1 1 1 / 1 1 1 / 1 1 1");
        // Seven of the eight edge cells get miners. The centre has none either, but it is not an
        // edge cell, so the only place left for the fire is free.
        for (const Vec2 cell : board.Grid().GetBoardEdgePositions())
            if (cell != free) board.Strike("miners", static_cast<int>(cell.x), static_cast<int>(cell.y));
        const auto fire = board.Bring<FireHazard>("fire");
        board.Step(2);
        ASSERT_TRUE(fire);
        EXPECT_EQ(fire->GetPos(), free);
    }
}

TEST(Miners, DigAsTheyLandFromAHopAndLeaveAfterTheirLastHit) {
    HazardBoard board("5");
    board.Data<NaturalHazard>("miners")->maxTimes = 2;
    const auto miners = board.Strike("miners", 0);
    // The rounds after the second end during the hop.
    EXPECT_EQ(board.Rounds(6).Row(), "5");
    board.Wait(aHop);
    EXPECT_EQ(board.Row(), "-2");
    // Restores the block, because a second dig on a block that is already at -2 would not show.
    board.Block(0).ChangeData(board.Kind("grove"), 5);
    EXPECT_EQ(board.Rounds(1, aHop).Row(), "5");
    EXPECT_EQ(board.Rounds(1, aHop).Row(), "-2");

    EXPECT_FALSE(board.Rounds(1, 1.5f).Block(0).HasNaturalHazard());
    // The miners walk off past the edge first, so they still exist here and are gone only a little
    // later.
    EXPECT_GT(miners->GetPos().x, 8);
    board.Wait(0.6f);
    EXPECT_FALSE(miners);
}

TEST(Miners, DrivenOffDuringAHopDigNothing) {
    HazardBoard board("5");
    const auto miners = board.Strike("miners", 0);
    // Two rounds start the hop, and the miners are driven off before it lands. Ending them again
    // afterwards must do no harm either.
    board.Rounds(2).Block(0).ExpurgeHazard();
    miners->End();
    EXPECT_EQ(board.Rounds(4, aHop).Row(), "5");
    EXPECT_FALSE(miners);
}

TEST(Miners, RideABlockThatIsMergedIntoButLeaveOneThatMergesAway) {
    HazardBoard board(". 2 2");
    const auto staying = board.Strike("miners", 1), leaving = board.Strike("miners", 2);
    // The middle block slides to the left end with its miners, and the right one merges into it.
    // The swipe counts as their first round, so a single further round is enough for the dig at
    // the end.
    board.Swipe(Left);
    EXPECT_FALSE(board.Put(2, 0, "4").HasNaturalHazard());
    board.Wait(2.1f);
    EXPECT_FALSE(leaving);
    EXPECT_EQ(staying->GetPos(), Vec2(0, 0));
    EXPECT_EQ(board.Rounds(1, aHop).Row(), "-2 . 4");
}

TEST(Miners, PickACornerOfTheDiagonalAndStayIdleOnAnEmptyOne) {
    HazardBoard board("1 1 1 . / 1 1 1 1 / 1 1 1 1 / 1 1 1 1");
    for (int i = 0; i < 400; ++i) board.Bring<GarimpeiroHazard>("miners");
    board.Step(2);
    // The far corner gets its block only after miners have landed there. They stay idle and it
    // remains at 1, while the near corner is dug to -2.
    board.Put(3, 3, "1");
    EXPECT_EQ(board.Rounds(2, aHop).Row(), "1 1 1 1 / 1 1 1 1 / 1 1 1 1 / -2 1 1 1");
    std::set<std::string> cells;
    int idle = 0;
    // Those that come to the corner that is taken already move on.
    for (const auto& miners : Scenes().FindAll<GarimpeiroHazard>()) {
        if (miners->HasEnded()) continue;
        cells.insert(fmt::format("{}", miners->GetPos()));
        idle += miners->GetPos() == Vec2{3};
    }
    EXPECT_THAT(cells, testing::ElementsAre(fmt::format("{}", Vec2{0}), fmt::format("{}", Vec2{3})));
    // The draw runs from corner to corner and one past, so the far corner gets a quarter of it.
    EXPECT_NEAR(idle, 100, 25);
}

}  // namespace
}  // namespace Testing
