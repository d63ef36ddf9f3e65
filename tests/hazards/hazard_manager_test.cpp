/*
 * Checks the manager that decides when a hazard comes, which one it is, and how a crossing is
 * announced and carried out. Levels are given as YAML text, and moves or rounds push the manager
 * on, while waits in seconds let its timed parts run. What it did is read from the log, the
 * sounds, the warning sign and the number of hazard objects in the scene. The last test throws
 * random hazards and swipes at one board and checks only the general rules.
 */
#include "hazards/directional/truck_hazard.h"
#include "hazards/natural/fire_hazard.h"
#include "hazards/natural/garimpeiro_hazard.h"
#include "hazards/throwers/bad_human.h"
#include "support/sign_in.h"
#include "support/test_hazard_board.h"

namespace Testing {
namespace {

TEST(HazardManager, BringsAHazardEverySoManyMovesAndSoonerOnceTheBoardHasGrown) {
    // A hazard is due every 7 rounds until the board grows in round 14. From then on the gap is 2,
    // which gives 16 and 18; the next would be 20, after the loop has ended.
    HazardBoard board("2 . .", {.level = R"(
hazardLevel: test/hazards/fire
roundsToSpawn: 7
customGridExpansions: [{duration: 0.05, GridConditions: {roundToExpand: 14}}])"});
    std::vector<int> moves;
    for (int move = 1; move <= 19; ++move) {
        const int before = board.Logged("NATURAL HAZARD INCOMING");
        // Right and left alternate so that the block always has room to slide and every swipe
        // counts as a move.
        board.Swipe(move % 2 ? Right : Left).Step(5);
        if (board.Logged("NATURAL HAZARD INCOMING") > before) moves.push_back(move);
    }
    EXPECT_THAT(moves, testing::ElementsAre(7, 14, 16, 18));
    EXPECT_EQ(board.Hazards().CurrentHazard, "NATURAL");

    // The restart shows that the note of the first hazard was saved and not just held in memory.
    board.Relaunch();
    EXPECT_EQ(Prefs().GetString("FirstNATURAL"), "FirstNATURAL_SHOWN");
}

TEST(HazardManager, ChoosesWhatTheLevelSays) {
    const std::string list =
        "hazardDatas: [{data: test/hazards/truck, Weight: 0}, {data: test/hazards/thrower, Weight: 1}]\n";
    // Without multipleHazards the list is ignored and hazardLevel is used; with it but no list,
    // hazardLevel is used as well. The seed is named as the current hazard, but it makes no
    // HazardBase object and leaves nothing incoming.
    const struct {
        std::string level, family;
        size_t made;
    } rows[] = {
        {list, "DIRECTIONAL", 1},
        {list + "multipleHazards: true", "TOWER", 1},
        {"multipleHazards: true", "DIRECTIONAL", 1},
        {"multipleHazards: true\nhazardDatas: [{data: test/hazards/bad-seed, Weight: 1}]", "AREA", 0},
        {"willSpawnHazard: false", "", 0},
    };
    for (const auto& [level, family, made] : rows) {
        HazardBoard board("2 .", {.level = "hazardLevel: test/hazards/truck\nroundsToSpawn: 2\n" + level});
        // The rounds after the second pass while that hazard is incoming, and bring no other.
        board.Rounds(5);
        EXPECT_EQ(board.Hazards().CurrentHazard, family) << level;
        EXPECT_EQ(board.Count<HazardBase>(), made) << level;
        EXPECT_EQ(board.Hazards().HazardIsComing(), made > 0) << level;
    }

    // With no wait left, every round draws one, even while others are incoming, and never one of weight 0.
    HazardBoard board(
        "2 .",
        {.level = "hazardLevel: test/hazards/truck\nroundsToSpawn: 0\nmultipleHazards: true\n" + list});
    board.Rounds(12);
    EXPECT_EQ(board.Count<BadHuman>(), 12);
    EXPECT_EQ(board.Count<TruckHazard>(), 0);
}

TEST(HazardManager, WarnsOfACrossingForThreeMovesAndThenLocksTheSwipes) {
    HazardBoard board("2 . .", {.level = "hazardLevel: test/hazards/truck\nroundsToSpawn: 1"});
    // The second crossing follows at once, and still gets its full warning.
    for (int crossing = 1; crossing <= 2; ++crossing) {
        // The warning is counted in moves, not in seconds: even after ten seconds the truck has
        // not started.
        board.Swipe(Right).Swipe(Left).Swipe(Right).Wait(10);
        const auto truck = Scenes().FindFirst<TruckHazard>();
        ASSERT_TRUE(truck && !truck->canMove && board.Warning().IsActive());
        EXPECT_EQ(std::ranges::count(board.sounds, "effects/warning"), crossing);

        // The fourth move starts the truck. Measured from there, the sign is still up at 0.8
        // seconds and gone at 1.2, a flick is refused at 2.7, swipes are accepted again at 3.1
        // while the truck is still counted as coming, and by 5.1 it has gone.
        board.Swipe(Left).Wait(0.8f);
        EXPECT_TRUE(truck->canMove && board.Warning().IsActive());
        board.Wait(0.4f);
        EXPECT_FALSE(board.Warning().IsActive());
        board.Wait(1.5f);
        EXPECT_FALSE(board.Flick(Right).Manager().IsMoving());
        board.Wait(0.4f);
        EXPECT_TRUE(board.Manager().WaitsForSwipe() && board.Hazards().HazardIsComing());
        board.Wait(2);
        // A Ref turns false once its object is gone, which is how these tests see that a hazard
        // has left.
        EXPECT_FALSE(truck || board.Hazards().HazardIsComing());
    }
    EXPECT_EQ(board.Logged("No Hazard Sound referenced in truck"), 2);
}

TEST(HazardManager, PointsTheWarningTheWayThatTheCrossingWillGo) {
    HazardBoard board(". . . .");
    // Angles run counterclockwise from the right, so Down is 270 and the diagonal (-1, -1) is
    // -135. They are compared as plain numbers: -90 would fail where 270 is expected, although it
    // points the same way.
    const struct {
        const char* hazard;
        Vec2 from, heading, sign;
        float degrees, mirror;
    } rows[] = {
        {"truck", {-8, 2}, Right, {-2.5f, 2}, 0, 1},
        {"truck", {8, 1}, Left, {3.5f, 1}, 180, -1},
        {"truck", {7, 1}, Left, {7, 10}, 90, -1},
        {"truck", {1, 10}, Down, {1, 4}, 270, 1},
        {"truck", {2, -10}, Up, {2, -1}, 90, -1},
        {"diagonal-truck", {6, 6}, {-1, -1}, {3.5f, 3.5f}, -135, -1},
        {"diagonal-truck", {-3, 6}, {1, -1}, {-0.5f, 3.5f}, -45, 1},
    };
    for (const auto& [hazard, from, heading, sign, degrees, mirror] : rows) {
        SCOPED_TRACE(fmt::format("{}", from));
        const auto truck = board.Bring<TruckHazard>(hazard, from);
        EXPECT_EQ(truck->moveDir, heading);
        EXPECT_EQ(truck->Object().scale.x, mirror);
        EXPECT_EQ(board.Warning().Position(), sign);
        EXPECT_EQ(board.Warning().rotation, degrees);
    }

    std::vector<float> blinks;
    // The sign changes every 0.4 seconds. Starting 0.2 seconds in puts each sample in the middle
    // of a phase, away from the moment of change.
    board.Wait(0.2f);
    for (int i = 0; i < 4; ++i, board.Wait(0.4f)) blinks.push_back(board.Warning().Get<Image>()->color.a);
    EXPECT_THAT(blinks, testing::ElementsAre(1, 0, 1, 0));
}

TEST(HazardManager, FernsagasLastRecordSwapsTheListOfALevelThatAllowsIt) {
    // Only the last record under the right name counts, so the same two records in the other order
    // give the opposite result. A record under another name changes nothing, nor does one on a
    // level that does not allow the swap.
    const struct {
        std::vector<FakePlatform::Record> records;
        bool allowed, swapped;
    } rows[] = {
        {{{"7", "vexlo-tree", "0"}, {"7", "vexlo-tree", "2000"}}, true, true},
        {{{"7", "vexlo-tree", "2000"}, {"7", "vexlo-tree", "0"}}, true, false},
        {{{"7", "vexlo-frst", "2000"}}, true, false},
        {{{"7", "vexlo-tree", "2000"}}, false, false},
    };
    for (const auto& [records, allowed, swapped] : rows) {
        FakePlatform platform;
        platform.avatars = {{7, FakePlatform::Dna("")}};
        platform.records = records;
        // Doubled braces stand for single ones in the format string; the one plain pair takes
        // allowed, written as true or false.
        HazardBoard board("2 .", {.level = fmt::format(R"(
hazardLevel: test/hazards/truck
roundsToSpawn: 1
useFernsagaLegacy: {}
VexloHazards: [{{data: test/hazards/miners, Weight: 1}}])",
                                                       allowed),
                                  .platformFile = platform.SettingsFile()});
        SignIn(board, platform);
        board.Start();
        // The records have to be in before the next round, because with roundsToSpawn at 1 that
        // round already picks the hazard.
        AwaitRecords(board, platform, "vexlo-tree");
        board.Rounds(1);
        EXPECT_EQ(board.Count<GarimpeiroHazard>(), swapped) << records.back().data;
        EXPECT_EQ(board.Count<TruckHazard>(), !swapped);
    }
}

TEST(HazardManager, AStormOfHazardsWithSwipesAtAnyFrameKeepsTheBoardsRules) {
    for (uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        // The same seed drives the board and the player, so a failing run can be repeated from the
        // number in the trace.
        HazardBoard board("2a . 1 . / . 3 . . / . . 4a . / 0 . . 2", {.seed = seed, .spawns = true});
        board.Data<NaturalHazard>("fire")->willSpread = true;
        board.Data<NaturalHazard>("fire")->maxTimes = 2;
        const auto hazards = Assets().LoadAll<HazardData>("test/hazards");
        RandomStream player(seed);
        for (int swipe = 0; swipe < 200; ++swipe) {
            // Every eighth swipe brings a hazard, 25 for each seed. The upper end of Range is
            // exclusive, which keeps both indices inside their lists.
            if (swipe % 8 == 0)
                board.Hazards().ChooseHazard(hazards.at(player.Range(0, int(hazards.size()))));
            board.Flick(std::array{Up, Down, Left, Right}.at(player.Range(0, 4))).Step(player.Range(0, 30));
            // While blocks are still moving the rules may be broken for a moment, so they are
            // checked only at rest.
            if (BoardIsAtRest()) {
                ASSERT_THAT(BrokenBoardRules(), testing::IsEmpty()) << board.Row();
            }
        }
    }
}

}  // namespace
}  // namespace Testing
