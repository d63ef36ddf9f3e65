/*
 * Tests how animals and eggs ride on blocks, flee from fire, are saved or lost, and pass through
 * merges. Boards are written as text: a number is a block's level, "a" an animal, "e" an egg, "f"
 * a damaging block, a dot an empty cell, and a slash starts the row below. Tests act on a board,
 * let it settle and compare its text. Cells count from the bottom left.
 */
#include "support/test_board.h"

namespace Testing {
namespace {

/// Runs until the animal has gone, and says whether it was out of sight by then.
bool LeavesByTheSide(TestBoard& board, const AnimalBehaviour& animal) {
    // Running out of time is a failure too, not only leaving at the wrong place.
    if (!board.WaitUntil([&] { return !animal.IsLive(); })) return false;
    const Rect view = Camera::Main()->View();
    const float x = animal.Object().Position().x;
    return x < view.min.x - 0.5f || x > view.max.x + 0.5f;
}

TEST(Animal, IsSavedOnceOnATreeAndNothingTakesThatBack) {
    TestBoard board("3a . 5 5");
    AnimalBehaviour& animal = *board.Block(0).getAnimal();
    board.Wait(1.1f);
    EXPECT_NEAR(animal.getRenderer().color.a, 0.6f, 0.01f);

    // Level 3 raised by 3 reaches 6, the top of the ladder, and that saves the animal. The flight
    // and the fire that follow must neither add a loss nor save it twice.
    board.Block(0).Increment(3);
    board.Step(2);
    EXPECT_EQ(animal.getRenderer().color, Colors::white);
    animal.RunAway();
    board.Block(0).damaging = true;

    EXPECT_TRUE(LeavesByTheSide(board, animal));
    EXPECT_EQ(board.Manager().GetNumberOfAnimalsSaved(), 1);
    EXPECT_EQ(Assets().Load<InventoryObject>("test/inventories/level")->GetTotalAmount(), 1);
    EXPECT_THAT(board.Manager().lostAnimals, testing::IsEmpty());
}

TEST(Animal, FleesOnlyToABlockThatNeitherBurnsNorCarries) {
    // The first three rows show the order of choice: up, then right if up is taken, then down if
    // right burns. In the fourth, an egg on one side and a gap on the other leave no way out. In
    // the last, both animals want the middle block, and the left one gets it.
    const struct {
        const char *before, *after;
    } rows[] = {
        {". 1 . / 1 1af 1 / . 1 .", ". 1a . / 1 1f 1 / . 1 ."},
        {". 1a . / 1 1af 1 / . 1 .", ". 1a . / 1 1f 1a / . 1 ."},
        {". 1a . / 1 1af 1f / . 1 .", ". 1a . / 1 1f 1f / . 1a ."},
        {"1e 1af . 1", "1e 1af . 1"},
        {"1af 2 1af", "1f 2a 1af"},
    };
    for (const auto& [before, after] : rows) {
        TestBoard board(before);
        board.Wait(1);
        EXPECT_EQ(board.Settle().Row(), after) << before;
    }
}

TEST(Animal, RunsAwayForGoodFromItsFourthFire) {
    TestBoard board("1a 2 1 2 1");
    AnimalBehaviour& animal = *board.Block(0).getAnimal();
    // Each fire drives the animal one block to the right. The fourth makes it run off, although
    // the fifth block is free.
    for (int x = 0; x < 4; ++x) {
        ASSERT_EQ(animal.standingBlock.Get(), &board.Block(x));
        EXPECT_EQ(animal.Object().Position(), Vec2(x, 0));
        board.Block(x).damaging = true;
        board.Wait(0.5f);
    }

    EXPECT_TRUE(LeavesByTheSide(board, animal));
    EXPECT_EQ(board.Settle().Row(), "1f 2f 1f 2f 1");
    EXPECT_EQ(board.Manager().lostAnimals.size(), 1);
}

TEST(Animal, DoesNotVanishWithABlockThatMergesAway) {
    TestBoard inMidJump("2 2 1af");
    // After one frame the animal is jumping to the middle block, which the swipe merges into the
    // left one. It must land on the merged block at (0, 0).
    inMidJump.Step();
    EXPECT_EQ(inMidJump.Swipe(Left).Row(), "3a 1f .");
    inMidJump.Wait(1);
    EXPECT_EQ(inMidJump.Block(0).getAnimal()->Object().Position(), Vec2(0, 0));
}

TEST(Animal, WaitsOutASlideWhoseMergesAreDecided) {
    TestBoard board("2 . 2a / 1a . .");
    // The fire starts during the slide. The block above looks free, but the merge is about to
    // bring it another animal, so this one must stay where it is.
    board.Flick(Left).Block(0, 0).damaging = true;
    EXPECT_EQ(board.Settle().Row(), "3a . . / 1af . .");
}

TEST(Animal, CountsAsFledWhenItsBlockIsTakenOffTheBoard) {
    TestBoard board("1a 1e");
    board.Manager().RemoveBlock(board.Block(0));
    board.Manager().RemoveBlock(board.Block(1));
    board.Wait(1.1f);
    // The egg counts as well as the animal.
    EXPECT_EQ(board.Settle().Manager().lostAnimals.size(), 2);
}

TEST(Egg, HatchesAStageWithEachMergeAndStaysAtTheLast) {
    TestBoard board("0e 0 1");
    const auto egg = board.Block(0).getDino();
    board.Step(2);
    EXPECT_EQ(egg->getRenderer().sprite, egg->hatchStages[0]);
    // Left merges the two 0s into "1e 1 .", which brings the second stage. Right merges the 1s
    // into 2e, and the stage stays, being the last.
    for (const Vec2 direction : {Left, Right}) {
        board.Swipe(direction);
        EXPECT_EQ(egg->getRenderer().sprite, egg->hatchStages[1]);
    }
    EXPECT_EQ(board.Row(), ". . 2e");
}

TEST(AnimalList, ServesEachEntryOnceMoreThanItsAmount) {
    TestGame game({.scene = -1});
    const auto animal = [](const char* name) { return Assets().Create<AnimalSimple>(name); };
    TileBlockData kind;
    kind.animalsToAppear = {{animal("A"), 1}, {animal("B"), 0}, {animal("C"), 2}};
    const auto serve = [&] {
        std::string served;
        // The limit of nine ends the looping case, which would otherwise go on for ever.
        for (kind.RewindAnimals(); served.size() < 9 && !kind.FinishedListTraversal(kind.animalsToAppear);)
            served += kind.GetAnimal()->Id();
        return served;
    };
    // A with amount 1 comes twice and B with amount 0 once. Without looping, the list is finished
    // as soon as its last entry has been served once. With looping, C gets its full three turns
    // before A returns.
    EXPECT_EQ(serve(), "AABC");
    kind.willLoop = true;
    EXPECT_EQ(serve(), "AABCCCAAB");
}

}  // namespace
}  // namespace Testing
