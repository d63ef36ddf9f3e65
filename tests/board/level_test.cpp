/*
 * Covers a level from loading to long play: which settings are refused, how the board opens, which
 * blocks spawn, and how species and goals steer one another. Many tests skip the swipe and put the
 * manager into its spawning state directly, which gives many rounds quickly. The last test plays
 * whole games from seeds and applies the general board rules whenever the board is at rest.
 */
#include "board/levels/preload_level_handler.h"
#include "board/round/level_states.h"
#include "support/test_board.h"

namespace Testing {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

// The shared ladder stops at grove, position 5. Each sub-list adds its own kind at position 6, so
// a block's id decides whether it ends as a golden or a pink tree.
const std::string twoSpecies = R"(
m_TileBlockDatasToLoad: [test/kinds/cleared, test/kinds/grassland, test/kinds/scrub, test/kinds/undergrowth,
                         test/kinds/young-tree, test/kinds/grove]
m_OverrideBlockDataToLoad: [{id: 1, overrideBlockList: [test/kinds/golden-tree]},
                            {id: 2, overrideBlockList: [test/kinds/pink-tree]}]
levelGoals: [{goalData: test/kinds/golden-tree}, {goalData: test/kinds/pink-tree}]
)";

// Habitat takes the place of cleared at position 0, and it is the kind that can carry animals.
const std::string withAnimals = R"(
m_TileBlockDatasToLoad: [test/kinds/habitat, test/kinds/grassland, test/kinds/scrub, test/kinds/undergrowth,
                         test/kinds/young-tree, test/kinds/grove, test/kinds/golden-tree]
)";

/// Spawns without a move, on a board that is cleared first, and returns the new blocks.
TileBlocks SpawnOnEmptyBoard(TestBoard& board) {
    GameManager& manager = board.Manager();
    // Walks over a copy, since RemoveBlock changes the manager's own list.
    for (const auto& block : TileBlocks(manager.m_TileBlocks)) manager.RemoveBlock(*block);
    // Counts the round that a swipe would have counted; the tests of spawning by move number
    // depend on it.
    manager.BeginComputeRound();
    manager.SetState<Spawning>();
    return manager.m_TileBlocks;
}

TEST(Level, IsRefusedWithItsNameAndTheReason) {
    const struct {
        // A kind's priority must equal its position in the ladder. Sub-lists continue where the
        // main list ends, so after the seven usual kinds, positions 0 to 6, the pink tree lands at
        // 7 and is refused. Damaged kinds count downwards from -1 and may not skip a step either.
        const char *fields, *reason;
    } rows[] = {
        {"m_TileBlockDatasToLoad: [test/kinds/cleared, test/kinds/grassland]", "at least three kinds"},
        {"m_TileBlockDatasToLoad: [test/kinds/cleared, test/kinds/scrub, test/kinds/grassland]",
         "test/kinds/scrub has priority 2 but stands at position 1"},
        {"m_TileBlockDatasToLoad: [test/kinds/cleared, test/kinds/cleared, test/kinds/scrub]", "position 1"},
        {"m_OverrideBlockDataToLoad: [{overrideBlockList: [test/kinds/pink-tree]}]", "stands at position 7"},
        {"m_OverrideBlockDataToLoad: [{id: 4}, {id: 4}]", "id 4 is repeated"},
        {"levelGoals: [{goalData: test/kinds/pink-tree}]", "no ladder reaches the goal test/kinds/pink-tree"},
        {"animalGoals: [{goalData: test/toucan}]", "no kind brings the goal test/toucan"},
        {"hazardLevel: test/blight", "the damaged kinds have a gap at priority -1"},
    };
    const ContentFiles::Overlay files = {
        {"test/blight.yaml",
         "{type: AreaHazard, itsPrefab: hazards/bad-seed, tileBlocksTypesToChange: [test/kinds/burnt]}"}};
    // Loading happens in the constructor of TestBoard, so the error is thrown there. The message
    // must name both the level and the reason.
    for (const auto& [fields, reason] : rows)
        EXPECT_THAT(
            [&] { TestBoard("", {.level = fields, .files = files}); },
            testing::ThrowsMessage<DataError>(testing::AllOf(HasSubstr("test/level"), HasSubstr(reason))));
}

TEST(Level, EveryShippedOneLoads) {
    TestGame game({.scene = -1});
    const auto ids = AssetLibrary::IdsIn("levels");
    // Without this, an empty list would let the loop pass with nothing loaded.
    ASSERT_FALSE(ids.empty());
    for (const std::string& id : ids) EXPECT_NO_THROW(Assets().Load<PreloadLevel>(id)) << id;
}

TEST(Level, OpensWithItsObjectiveAndTwoBlocks) {
    TestBoard board("", {.level = withAnimals + R"(
levelGoals: [{goalData: test/kinds/golden-tree, numberOfInstances: 2}]
animalGoals: [{goalData: test/toucan}])"});
    EXPECT_EQ(board.Manager().objectiveDisplay->text, "Grow 2 trees and save 1 animal");
    EXPECT_EQ(board.Manager().m_TileBlocks.size(), 2);
    EXPECT_EQ(board.Manager().Phase(), "NextInput");
}

TEST(Level, WithoutACarriedOneTheSceneKeepsItsOwnSettings) {
    TestBoard board(
        "0 .", {.manager = "tileBlocksTypes: [test/kinds/cleared, test/kinds/grassland, test/kinds/scrub]"});
    // With no level carried over, the reloaded scene falls back on the kinds set in its manager.
    // The wait below lasts until the new manager, which has no preloaded level, is in place.
    PreloadLevelHandler::Instance()->SetData(nullptr);
    Scenes().Load(TestBoard::scene, LoadMode::Replace);
    ASSERT_TRUE(board.WaitUntil([&] { return !board.Manager().preloadLevel; }));

    // The banner does not wait for a paused game.
    Time().scale = 0;
    // Still in BeginStage at 4.4 seconds and in Generate at 4.6, so the banner lasts about 4.5
    // seconds of real time.
    board.Wait(4.4f);
    EXPECT_EQ(board.Manager().Phase(), "BeginStage");
    board.Wait(0.2f);
    EXPECT_EQ(board.Manager().Phase(), "Generate");
    // Game time must run again before the board can settle.
    Time().scale = 1;

    EXPECT_EQ(board.Settle().Grid().emptySpaces.size(), 16);
    EXPECT_EQ(board.Manager().Phase(), "Winner") << "it has no goals";
    board.Manager().DeleteGridEditor();
    EXPECT_THAT(Scenes().FindAll<EmptySpace>(), testing::IsEmpty());
}

TEST(Spawning, BringsTwoBlocksEveryThirtiethMoveAndAnimalsInTheTenBefore) {
    TestBoard board("", {.level = withAnimals});
    for (int move = 1; move <= 60; ++move) {
        const TileBlocks blocks = SpawnOnEmptyBoard(board);
        // Moves 30 and 60 bring two blocks.
        EXPECT_EQ(blocks.size(), move % 30 == 0 ? 2 : 1) << move;
        // Animals come at moves 20 to 29 and 50 to 59, and only in a habitat. At 30 the remainder
        // is 0, so that move brings none.
        const bool isHabitat = blocks[0]->m_TileBlockData == board.Kind("habitat");
        EXPECT_EQ(blocks[0]->Carries(), isHabitat && move % 30 >= 20) << move;
    }
}

TEST(Spawning, BringsTheSecondOrThirdKindOneTimeInFive) {
    TestBoard board;
    std::map<int, int> byLevel;
    // The board is emptied each time, so a thousand spawnings never run out of cells.
    for (int count = 0; count < 1000; ++count) ++byLevel[SpawnOnEmptyBoard(board).front()->health];
    EXPECT_EQ(byLevel.size(), 3);
    // One in five of 1000 is 200, shared evenly as 100 each. The margin of 30 is a little over
    // three standard deviations, which are about 9.5.
    EXPECT_NEAR(byLevel[1], 100, 30);
    EXPECT_NEAR(byLevel[2], 100, 30);
}

TEST(Spawning, LaysThreeEggsAndLeavesTheLevelAsItWas) {
    TestBoard board(
        "", {.level = twoSpecies + "useDinoLegacy: true\nm_SpecialTileBlockDatasToLoad: [test/kinds/nest]",
             .manager = "CanSpawnDinoEditor: true, roundToSpawnAnimals: 1"});
    // A play that is given up while the nests are still coming.
    ASSERT_EQ(board.Manager().tileBlocksTypes[1], board.Kind("nest"));
    // The restart must give all three eggs again, not just those the first play had left.
    board.Start();
    EXPECT_TRUE(GameManager::GameHasAnimals());

    for (int egg = 0; egg < 3; ++egg) {
        // A lot for each cell, then two draws that settle on the usual kind.
        for (int draw = 0; draw < 18; ++draw) Random().Force({0.5f});
        EXPECT_TRUE(SpawnOnEmptyBoard(board).front()->getDino());
    }
    for (int move = 0; move < 10; ++move)
        EXPECT_NE(SpawnOnEmptyBoard(board).front()->m_TileBlockData, board.Kind("nest"));
    // After the third egg the list is again the level's own and the nest has its priority of 0
    // back; otherwise later plays would start from changed data.
    EXPECT_EQ(board.Manager().tileBlocksTypes, board.Manager().preloadLevel->GetBlockDatas());
    EXPECT_EQ(board.Kind("nest")->priority, 0);
}

TEST(SubLists, TheStandingBlockDecidesTheSpeciesAndGoalsSteerNewBlocks) {
    TestBoard board("5 5 . .", {.level = twoSpecies + "nivelTipoC: true", .spawns = true});
    // Spawns ten times and notes the species of the newest block, which is last in the list.
    // Removing everything but the kept block leaves room and keeps the goals as they were.
    const auto idsOfNewBlocks = [&](TileBlock& keep) {
        std::vector<int> ids;
        for (int count = 0; count < 10; ++count) {
            board.Manager().SetState<Spawning>();
            ids.push_back(board.Manager().m_TileBlocks.back()->GetID());
            for (const auto& block : TileBlocks(board.Manager().m_TileBlocks))
                if (block.Get() != &keep) board.Manager().RemoveBlock(*block);
        }
        return ids;
    };
    board.Block(0).SetID(1);
    board.Block(1).SetID(2);
    // The block with id 2 slides into the one with id 1, which stands still and so sets the
    // species: golden-tree. That goal is then met, and new blocks all take id 2 for the one still
    // open.
    board.Swipe(Left);
    EXPECT_EQ(board.Block(0).m_TileBlockData, board.Kind("golden-tree"));
    EXPECT_THAT(board.Manager().GetWinnerBlocksCounts(), ElementsAre(1, 0));
    EXPECT_THAT(idsOfNewBlocks(board.Block(0)), Each(2));

    // Back at grove, the block no longer meets its goal, and new blocks now follow its id 1.
    board.Block(0).Decrement(1);
    // No move is made here, so the goals have to be counted by hand.
    board.Manager().CheckGoals();
    EXPECT_THAT(idsOfNewBlocks(board.Block(0)), Each(1));

    // The id is set before the step up, because it selects the sub-list from which position 6 is
    // taken.
    board.Block(0).SetID(2);
    board.Block(0).Increment(1);
    EXPECT_EQ(board.Block(0).m_TileBlockData, board.Kind("pink-tree"));

    board.Put(1, 0, "6");
    board.Manager().CheckGoals();
    EXPECT_THAT(board.Manager().overrideBlockList, Each(testing::Field(&SubList::weight, 0)))
        << "with both goals standing, neither species is favoured";
}

TEST(Goal, WithoutSubListsCountsTheTopKindTowardsEveryGoal) {
    TestBoard board("6 5 .", {.level = R"(
levelGoals: [{goalData: test/kinds/grove, numberOfInstances: 2}, {goalData: test/kinds/golden-tree}])"});
    board.Manager().CheckGoals();
    // The golden tree counts for the grove goal as well, so 6 and 5 give 2 there and 1 for the
    // golden tree itself.
    EXPECT_THAT(board.Manager().GetWinnerBlocksCounts(), ElementsAre(2, 1));
}

TEST(Goal, TellsOfEachChangeOnce) {
    LevelGoals<TileBlockData> goal;
    std::string told;
    // The goal starts as not reached, so the first false tells nothing. The changes come at the
    // second, fourth and sixth values, giving + - +.
    for (const bool reached : {false, true, true, false, false, true}) {
        goal.reached = reached;
        goal.OnReach([&] { told += '+'; }, [&] { told += '-'; });
    }
    EXPECT_EQ(told, "+-+");
}

/// Swipes land in slides, hops and growths, while fires start and blocks are damaged and healed at any frame.
TEST(SeededGames, KeepTheBoardSoundWhenSwipedAtAnyFrame) {
    const std::string level = withAnimals + R"(
customGridExpansions:
  - {duration: 0.3, m_GridUpdateTypes: FULL, GridConditions: {roundToExpand: 6}}
  - {duration: 0.1, m_GridUpdateTypes: ROWS, GridConditions: {roundToExpand: 7}}
  - {duration: 0.5, m_GridUpdateTypes: COLUMNS, GridConditions: {roundToExpand: 8}})";
    size_t moves = 0, saved = 0, fled = 0;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        TestBoard board("", {.level = level, .manager = "roundToSpawnAnimals: 24", .seed = seed});
        GameManager& manager = board.Manager();
        // Blocks between cells may break the rules for a moment, so they are applied only at rest.
        board.afterFrame = [&] {
            if (BoardIsAtRest()) {
                ASSERT_THAT(BrokenBoardRules(), testing::IsEmpty()) << board.Row();
            }
        };

        // The player's choices have a stream of their own, so they do not depend on how many draws
        // the board makes, and a failing seed can be replayed.
        RandomStream player(seed);
        for (int swipe = 0; swipe < 160 && !manager.gameOver && !HasFailure(); ++swipe) {
            board.Flick(std::array{Up, Down, Left, Right}[static_cast<size_t>(player.Range(0, 4))]);
            // Waits 0 to 24 frames, since the upper end is not included; the next swipe may land
            // in the middle of a move.
            board.Step(player.Range(0, 25));
            const int count = static_cast<int>(manager.m_TileBlocks.size());
            TileBlock& block = *manager.m_TileBlocks[static_cast<size_t>(player.Range(0, count))];
            // Values 5 to 11 do nothing, so the game is disturbed in 5 of 12 turns on average.
            switch (player.Range(0, 12)) {
                case 0:
                case 1: block.damaging = true; break;
                case 2: block.Increment(4); break;
                case 3: block.Decrement(3); break;
                case 4: manager.UndoShift(); break;
                default: break;
            }
        }
        // The checks stay on while the last move ends; the further time lets animals still on
        // their way be counted.
        board.Settle().Wait(5);
        board.afterFrame = {};
        moves += static_cast<size_t>(manager.totalRounds);
        saved += manager.animalsSaved.size();
        fled += manager.lostAnimals.size();
    }
    // Guards the test itself: games that ended early or had no animals would pass without having
    // tried much.
    EXPECT_TRUE(moves > 500 && saved > 0 && fled > 0)
        << moves << " moves, " << saved << " saved, " << fled << " fled";
}

}  // namespace
}  // namespace Testing
