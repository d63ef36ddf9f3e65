/*
 * Covers the shape of the board: its edges and outside points, the camera's view of it, and the
 * growths that add rows and columns. Growths come either from a level's expansions, tried as moves
 * are made, or from direct calls on the grid. They run over several frames, so a test settles the
 * board before it reads the final size, and stops midway only to look at the timing.
 */
#include "platform/game/verdan_records.h"
#include "support/test_board.h"

namespace Testing {
namespace {

using testing::Key;

// Columns in x and rows in y, so ". ." is {2, 1}.
IVec2 Size() { return TestBoard::Grid().GridWorldSizeInt(); }

TEST(Grid, KnowsItsEdgesAndWhereHazardsComeFrom) {
    TestBoard board(". . . / . . . / . . .");
    GridGenerator& grid = board.Grid();
    // Joins the points in list order, so the expected strings fix the order as well as the places.
    const auto positions = [](const std::vector<Ref<SceneObject>>& points) {
        std::string text;
        for (const auto& point : points)
            text += fmt::format("{},{} ", point->Position().x, point->Position().y);
        return text;
    };
    EXPECT_EQ(grid.GetBoardEdges().size(), 8);
    EXPECT_THAT(grid.GetBoardDiagonal(), testing::ElementsAre(Key(Vec2(0)), Key(Vec2(1)), Key(Vec2(2))));
    EXPECT_EQ(grid.GetSpaceAtEdge({2, 1}).Get(), &board.Cell(2, 1));
    // The centre of a 3 by 3 board is no edge cell, and the answer falls back to the cell at 0,0.
    EXPECT_EQ(grid.GetSpaceAtEdge({1, 1}).Get(), &board.Cell(0, 0));
    // The lookup is exact: a single float step beyond 1 finds nothing. Anything that moves must
    // therefore end on whole coordinates.
    EXPECT_FALSE(grid.GetSpaceAtPos({1.0000001f, 2}));
    EXPECT_EQ(positions(grid.spawnPoints), "0,10 1,10 2,10 -6,0 -6,1 -6,2 ");
    EXPECT_EQ(positions(grid.diagonalPoints), "1,1 -0.5,1 ");

    // The new column and row put their points at the end of the lists. The points above the
    // columns rise from 10 to 11 with the added row, while those on the left stay at -6.
    grid.AddColumn(1);
    board.Settle().Grid().AddRow(1);
    board.Settle();
    EXPECT_EQ(positions(grid.spawnPoints), "0,11 1,11 2,11 -6,0 -6,1 -6,2 3,11 -6,3 ");
    EXPECT_EQ(positions(grid.inversedSpawnPoints), "0,-11 1,-11 2,-11 8,0 8,1 8,2 3,-11 8,3 ");
}

TEST(Grid, StaysInViewInEveryShape) {
    for (const std::string growths : {"CCCRRR", "RRRCCC"}) {
        TestBoard board;
        for (const char growth : growths) {
            growth == 'C' ? board.Grid().AddColumn(1) : board.Grid().AddRow(1);
            board.Settle().Wait(1.1f);
            const Rect view = Camera::Main()->View();
            // Cell centres run from 0 to size - 1, so on a 6 by 4 board the corners tested are
            // -0.67,-0.67 and 5.67,3.67, each 0.67 beyond the outermost centres.
            EXPECT_TRUE(view.Contains(Vec2{-0.67f}) && view.Contains(Vec2(Size()) - 0.33f))
                << Size().x << Size().y;
            if (Size() == IVec2{6, 4}) {
                EXPECT_NEAR(view.Extents().y, std::hypot(5, 4), 0.01) << "it fits as it is";
            }
        }
    }
}

TEST(Growth, FiresOnItsCondition) {
    // Zero means that no growth comes within the four moves. A tree counts in the move that makes
    // it, but a saved animal or a reached goal only in the move after, hence 1 against 2. Goals
    // needs just one reached goal, and with ANY the first condition to hold is enough, even when
    // the others are out of reach at 99.
    const struct {
        const char *conditions, *blocks;
        int firesAtMove;
    } rows[] = {
        {"gridCondition: Round, roundToExpand: 2", "0 . .", 3},
        {"gridCondition: Trees, numberOfTrees: 1", "5 5 .", 1},
        {"gridCondition: Trees, numberOfTrees: 2", "5 5 .", 0},
        {"gridCondition: Animal, numberOfAnimalsSaved: 1", "5 5a .", 2},
        {"gridCondition: Goals", "5 5 .", 2},
        {"gridCondition: Goals", "0 . .", 0},
        {"ANY: true, roundToExpand: 99, numberOfTrees: 99, numberOfAnimalsSaved: 99", "5 5 .", 2},
        {"ANY: true, roundToExpand: 99, numberOfTrees: 1, numberOfAnimalsSaved: 99", "5 5 .", 1},
    };
    for (const auto& [conditions, blocks, firesAtMove] : rows) {
        // The grove goal of 99 keeps the level from being won, so the moves go on. Doubled braces
        // are how fmt writes a literal brace.
        TestBoard board(blocks, {.level = fmt::format(R"(
levelGoals: [{{goalData: test/kinds/golden-tree}}, {{goalData: test/kinds/grove, numberOfInstances: 99}}]
customGridExpansions: [{{duration: 0, GridConditions: {{{}}}}}])",
                                                      conditions)});
        for (int move = 1; move <= 4; ++move) {
            // Alternating directions give the blocks room to move each time.
            board.Swipe(move % 2 == 1 ? Right : Left);
            EXPECT_EQ(Size().y, firesAtMove > 0 && move >= firesAtMove ? 2 : 1)
                << conditions << ", move " << move;
        }
    }
}

TEST(Growth, TakesTurnsSkippingOneAfterAFiringAndStartsAfreshOnAReplay) {
    // From 2 by 1, move 1 fires ROWS for 2 by 3, move 2 passes over COLUMNS and fires FULL for 3
    // by 4, move 3 fires nothing, and move 4 fires COLUMNS for 4 by 4. Nothing is left for move 5.
    TestBoard board("0 .", {.level = R"(
customGridExpansions:
  - {duration: 0, m_GridUpdateTypes: ROWS, add: 2}
  - {duration: 0, m_GridUpdateTypes: COLUMNS}
  - {duration: 0, m_GridUpdateTypes: FULL})"});
    for (int play = 0; play < 2; ++play) {
        int fired = 0;
        GridGenerator::OnExpansion.Subscribe(board.Grid(), [&] { ++fired; });
        const IVec2 sizes[] = {{2, 3}, {3, 4}, {3, 4}, {4, 4}, {4, 4}};
        for (int move = 0; const IVec2 size : sizes) {
            board.Swipe(move++ % 2 == 0 ? Right : Left);
            EXPECT_EQ(Size(), size) << "move " << move;
        }
        EXPECT_EQ(fired, 3);
        // The second pass must give the same sizes, so expansions used up in one play are
        // available again in the next.
        board.Start();
    }
}

TEST(Growth, OverlappingGrowthsEndInAFullRectangle) {
    for (const float lateStart : {0.f, 0.1f, 0.5f, 1.3f}) {
        TestBoard board(". . . / . . . / . . .");
        // Runs after each frame, so an edge entry without a cell is caught even halfway through a
        // growth.
        board.afterFrame = [&] {
            for (const auto& [position, space] : board.Grid().GetBoardEdges()) ASSERT_TRUE(space);
        };
        board.Grid().UpdateFullGrid(2, 0, 0.4f, {});
        board.Wait(lateStart);
        board.Grid().UpdateFullGrid(1, 1, 0.05f, {});
        board.Grid().AddRow(2);
        board.Settle();
        // Columns are 3 + 2 + 1 = 6 and rows 3 + 2 + 1 + 2 = 8, whenever the later growths begin.
        EXPECT_EQ(Size(), IVec2(6, 8)) << lateStart;
    }
}

TEST(Growth, StartsEachRowOfAFiringAQuarterOfItsPaceAfterTheLast) {
    TestBoard board(". .");
    // A quarter of 0.4 is 0.1 seconds: at 0.05 only the first new row has begun, at 0.15 the
    // second has too.
    board.Grid().AddRows(2, 0.4f);
    board.Wait(0.05f);
    EXPECT_TRUE(board.Grid().GetSpaceAtPos({0, 1}));
    EXPECT_FALSE(board.Grid().GetSpaceAtPos({0, 2}));
    board.Wait(0.1f);
    EXPECT_TRUE(board.Grid().GetSpaceAtPos({0, 2}));
    EXPECT_EQ(board.Settle().Row(), ". . / . . / . .");
}

TEST(Growth, ABlockThatSlidesOntoAFallingCellEndsOnTheGrid) {
    TestBoard board("0 .");
    board.Grid().AddRows(1, 0.5f);
    EXPECT_EQ(board.Swipe(Up).Row(), "0 . / . .");
}

TEST(Growth, OnRequestIgnoresTheConditionsAndFiresEachExpansionOnceInTurn) {
    TestBoard board(". .", {.level = R"(
customGridExpansions:
  - {duration: 0, m_GridUpdateTypes: ROWS, GridConditions: {roundToExpand: 99}}
  - {duration: 0, m_GridUpdateTypes: COLUMNS, GridConditions: {roundToExpand: 99}})"});
    // Growth on request must not raise the event that growth by moves raises.
    GridGenerator::OnExpansion.Subscribe(board.Grid(), [] { ADD_FAILURE() << "it was announced"; });
    const struct {
        bool wanted;
        IVec2 size;
    } rows[] = {{false, {2, 1}}, {true, {2, 2}}, {true, {3, 2}}, {true, {3, 2}}};
    for (const auto& row : rows) {
        board.Grid().GenerateGridExpansions([&] { return row.wanted; });
        board.Settle();
        EXPECT_EQ(Size(), row.size);
    }
}

TEST(Growth, TakesAnItemsColourForItsNewCellsOnly) {
    TestBoard board(".");
    VerdanBlocksItem item;
    item.primary_color = Colors::green;
    CustomGridExpansion expansion{.duration = 0};
    board.Grid().SetupGridExpansion(expansion);

    // Order matters here. The item only dyes a look that the expansion already has, so this first
    // call changes nothing and row 1 stays white. Once a look is set, the same item turns row 2
    // green.
    expansion.SetEmptySpaceData(item);
    expansion.Expand();
    expansion.SetEmptySpaceData(Assets().Create<EmptySpaceData>("dyed"));
    expansion.SetEmptySpaceData(item);
    expansion.Expand();
    board.Settle().Wait(0.5f);

    EXPECT_EQ(board.Cell(0, 1).GetSpriteRenderer().color, Colors::white) << "it had no look to dye";
    EXPECT_EQ(board.Cell(0, 2).GetSpriteRenderer().color, Colors::green);
}

}  // namespace
}  // namespace Testing
