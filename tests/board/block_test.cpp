/*
 * Tests single blocks, from their limits and locks to their return to the pool, and the lookups
 * that find blocks by area or by touch. Boards are written as text, where a number is a level,
 * which may be below zero, "L" marks a permanent lock and "e" an egg. The area tests rely on the
 * order in which blocks are returned, not only on which ones are.
 */
#include "board/grid/tile_area.h"
#include "support/test_board.h"

namespace Testing {
namespace {

TEST(Block, StaysWithinItsLadderAndTheDamagedKinds) {
    // Levels stay between -2 and 6. The last two rows start outside on purpose: -7 + 1 is -6 and
    // ends at -2, and 12 - 2 is 10 and ends at 6.
    const struct {
        int from, change, to;
    } rows[] = {{4, 5, 6}, {1, 2, 3}, {1, -2, -1}, {1, -9, -2}, {-7, 1, -2}, {12, -2, 6}};
    TestBoard board("0");
    TileBlock& block = board.Block(0);
    for (const auto& [from, change, to] : rows) {
        block.health = from;
        change > 0 ? block.Increment(change) : block.Decrement(-change);
        EXPECT_EQ(block.health, to) << from;
        // The block's data must change along with its level.
        EXPECT_EQ(block.m_TileBlockData->priority, to) << from;
    }
}

TEST(Block, RecoversALevelARoundAndIsUnlockedTheRoundAfter) {
    TestBoard board("-2 .");
    TileBlock& block = board.Block(0);
    const BlockRenderer& look = *block.Object().Get<BlockRenderer>();
    block.Lock = true;

    EXPECT_EQ(board.Swipe(Right).Row(), ". -2");
    EXPECT_EQ(board.Swipe(Left).Row(), "0 .");
    board.Step();
    // The second swipe has brought the level back, but the lock and the grey stay until the round
    // after.
    EXPECT_TRUE(block.Lock && look.showsLock);
    EXPECT_EQ(look.color, Colors::grey);

    board.Swipe(Right).Step();
    EXPECT_FALSE(block.Lock || look.showsLock);
    EXPECT_EQ(look.color, Colors::white);
}

TEST(Block, IsNotGreyedForALockAtTheTopOfItsLadderOrAPermanentOne) {
    // Both blocks are locked yet keep the colour of their kind, unlike the recovering block above.
    for (const char* layout : {"6", "1L"}) {
        TestBoard board(layout);
        const TileBlock& block = board.Block(0);
        board.Wait(0.5f);
        EXPECT_TRUE(block.Lock) << layout;
        EXPECT_EQ(block.Object().Get<BlockRenderer>()->color, block.m_TileBlockData->colorOverlay) << layout;
    }
}

TEST(Block, ReturnsToThePoolBareAndLetsItsRidersGo) {
    TestBoard board("1 1e .");
    TileBlock& mover = board.Block(1);
    // A child that is no animal does not stand in the way of the merge.
    const Ref<SceneObject> miners = Scenes().CreateObject("Miners", board.Block(0).Object());
    const Ref<SceneObject> seed = Scenes().CreateObject("Seed", mover.Object());
    int told = 0;
    // Tied to the seed, which outlives the mover's stay on the board, so the count shows whether
    // the subscription is dropped when the block leaves.
    mover.OnLeavingBoard.Subscribe(seed, [&] { ++told; });

    // The mover merges into block 0 and hands over its egg. The miners stay on the block that
    // remains, while the seed is let go but kept active.
    EXPECT_EQ(board.Swipe(Left).Row(), "2e . .");
    EXPECT_TRUE(miners->Parent());
    EXPECT_TRUE(!seed->Parent() && seed->IsActiveInHierarchy());

    TileBlock& reborn = board.Put(2, 0, "2");
    // The pool hands out the same object again, so anything left from its first life would show up
    // here.
    ASSERT_EQ(&reborn, &mover);
    EXPECT_FALSE(reborn.Carries() || reborn.previousSpace || reborn.GetChildren() > 0);
    EXPECT_EQ(board.Swipe(Left).Row(), "3e . .");
    // The reused block has just merged away a second time, and the old subscriber must not hear of
    // it.
    EXPECT_EQ(told, 1);
}

TEST(BoardArea, GoesByCellsEvenWhileBlocksSlide) {
    TestBoard board(". . . 4 / . . . 3 / 1 . . 2");
    TileArea& area = *Scenes().CreateObject("Area").Add<TileArea>();
    const auto levels = [](const TileBlocks& blocks) {
        std::string text;
        for (const auto& block : blocks) text += std::to_string(block->health);
        return text;
    };
    // The area starts at the origin, so three by three reaches from -1 to 1 both ways and holds
    // only the 1.
    EXPECT_EQ(levels(area.GetTileBlocksInArea(IVec2{3, 3})), "1");
    // An area without blocks gives nullopt here, not an empty list.
    EXPECT_EQ(area.GetTileBlocksInArea(2, 2, Vec2{1.5f, 1.5f}), std::nullopt);

    board.Flick(Left);
    // The flick puts 4, 3 and 2 into their new cells at once, before they arrive on screen. Blocks
    // come row by row from the bottom: 1 and 2, then 3.
    EXPECT_EQ(levels(area.GetTileBlocksInArea(IVec2{3, 3})), "123");
    EXPECT_EQ(levels(*area.GetTileBlocksInArea(2, 2, board.Cell(0, 1))), "34");
    EXPECT_EQ(levels(board.Block(0, 1).GetAdjacentBlocks()), "41");
    area.Object().SetPosition(GridGenerator::Center());
    EXPECT_EQ(levels(area.GetAllTileBlocksInArea()), "1234");
    area.Object().SetParent(board.Block(0, 2).Object(), false);
    EXPECT_EQ(levels(area.GetTileBlocksInArea(IVec2{1, 1})), "4");
}

TEST(BoardArea, TheSelectionKeepsTheLastCellTouched) {
    TestBoard board(". . / . .");
    const auto selection = Scenes().CreateObject("Picker").Add<EmptySpaceSelection>();
    // A cell reaches half a unit from its centre. The first point falls in (0, 1), and the second
    // lies below the board, so the earlier choice stays.
    for (const Vec2 point : {Vec2{-0.4f, 1.4f}, Vec2{1, -0.6f}}) {
        board.Tap(Camera::Main()->WorldToScreen(point));
        EXPECT_EQ(selection->selectedSpace.Get(), &board.Cell(0, 1));
    }
}

}  // namespace
}  // namespace Testing
