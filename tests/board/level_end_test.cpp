/*
 * Follows a level to its win or loss and looks at what remains: the phase, the funds, the saved
 * collection, the inventory and the achievements. A win is judged within a move and its panel
 * follows later, so tests wait before reading, or act during that gap to show that it changes
 * nothing. Losses come from a full board or from three animals lost.
 */
#include "board/score/score_board.h"
#include "services/localisation/localisation_system.h"
#include "support/test_board.h"

namespace Testing {
namespace {

const std::string oneTree = "levelGoals: [{goalData: test/kinds/golden-tree}]\n";
// Seconds to wait after the winning swipe, by which time funds and achievements are settled.
constexpr float untilThePanel = 1.6f;

// Announced is a copy taken at the check, so an achievement marked without a check after it does
// not appear there.
class TestAchievements : public Component, public IAchievements {
public:
    std::vector<std::string> marked, announced;
    void SetAchievement(const std::string& id) override { marked.push_back(id); }
    void CheckAchievements() override { announced = marked; }
};

class TestReserve : public Asset, public IReserve {
public:
    bool completed = false, toldWithinTheTransaction = false;
    bool IsCompleted() const override { return completed; }
    // Storage that is not yet flushed means the call came while the win was still being written.
    void OnLevelWon() override { toldWithinTheTransaction = !Storage().IsFlushed(); }
};

InventoryObject& LevelInventory() { return *Assets().Load<InventoryObject>("test/inventories/level"); }

// Reads the stored slots and not a live inventory, so it also shows what survives a relaunch.
std::string SavedCollection() {
    std::string text;
    for (const auto& slot : InventoryObject::SavedSlots(GameManager::collectionKey))
        text += fmt::format("{} {};", slot.amount, slot.item->colName);
    return text;
}

/// As if that many had come earlier, and reached the side of the screen just now.
void LoseAnimals(int count) {
    const auto toucan = Assets().Load<AnimalSimple>("test/toucan");
    // Both steps are needed for each animal: its place in the queue and the event that it has run.
    for (int i = 0; i < count; ++i) {
        TestBoard::Manager().animalQueue.push_back(toucan);
        AnimalBehaviour::OnRun.Raise(toucan->rewardCollectable);
    }
}

TEST(Win, PaysOnceAndAddsToTheCollectionOfEarlierLaunches) {
    TestBoard board("5 5 .", {.level = oneTree});
    const auto reserve = Assets().Create<TestReserve>("reserve");
    board.Manager().SetGallery(reserve);
    // Ten seconds is well past the panel, so a second payment would show.
    board.Swipe(Left).Wait(10);
    EXPECT_EQ(board.Manager().Phase(), "Winner");
    EXPECT_EQ(Funds(), 20);
    EXPECT_EQ(SavedCollection(), "2 Tree;");
    EXPECT_TRUE(reserve->toldWithinTheTransaction);

    board.Relaunch();
    board.Start();
    // Replaces the opening pair with 6 and 6a. Two trees and a toucan add 30 funds, 3 Tree and 1
    // Toucan to the 20 funds and 2 Tree of the first win.
    board.Block(0).Increment(1);
    board.Manager().RemoveBlock(board.Block(1));
    board.Put(1, 0, "6a");
    board.Swipe(Right).Wait(untilThePanel);
    EXPECT_EQ(Funds(), 50);
    EXPECT_EQ(SavedCollection(), "5 Tree;1 Toucan;");
}

TEST(Win, NeedsTheAnimalsTooAndIsJudgedAtTheNextSpawning) {
    TestBoard board("5 5a .", {.level = oneTree + R"(
m_TileBlockDatasToLoad: [test/kinds/habitat, test/kinds/grassland, test/kinds/scrub, test/kinds/undergrowth,
                         test/kinds/young-tree, test/kinds/grove, test/kinds/golden-tree]
animalGoals: [{goalData: test/toucan}])"});
    // The merge leaves a 6a that meets both goals, yet the phase is still NextInput. The win comes
    // with the next swipe.
    board.Swipe(Left).Wait(1);
    EXPECT_EQ(board.Manager().Phase(), "NextInput");
    EXPECT_EQ(board.Swipe(Right).Manager().Phase(), "Winner");
}

TEST(Win, LetsNothingInWhileItsPanelIsOnTheWay) {
    TestBoard board("5 5 .", {.level = oneTree});
    // The first swipe wins. All that follows, from the second swipe to the three lost animals,
    // must leave the tree at 6, the phase at Winner and the pay at 20.
    board.Swipe(Left).Swipe(Right);
    board.Block(0).Decrement(3);
    board.Manager().LockInput(0.1f);
    board.Manager().Continue();
    LoseAnimals(3);
    board.Wait(untilThePanel);

    EXPECT_EQ(board.Swipe(Right).Row(), "6 . .");
    EXPECT_EQ(board.Manager().Phase(), "Winner");
    EXPECT_EQ(Funds(), 20);
}

TEST(Continue, PlaysOnWithoutGoalsUntilALossThatKeepsWhatWasWon) {
    TestBoard board("5 5 .", {.level = oneTree});
    board.Swipe(Left).Wait(untilThePanel);
    // With one block per continuation, the tree and one new block make 2. A second Continue that
    // also took effect would make 3.
    board.Manager().numberOfBlocks = 1;
    board.Manager().Continue();
    board.Manager().Continue();
    EXPECT_EQ(board.Manager().m_TileBlocks.size(), 2);

    // Swipes to and fro until the board is stuck; the limit of 40 keeps the loop finite.
    for (int move = 0; move < 40 && !board.Manager().gameOver; ++move)
        board.Swipe(move % 2 == 0 ? Right : Left);
    board.Wait(4);
    EXPECT_TRUE(board.Shows("but the reserve has been completed"));
    EXPECT_GT(board.Manager().winBox->LocalPosition().y, 1900);
    EXPECT_EQ(LevelInventory().GetTotalAmount(), 1);
    EXPECT_EQ(Funds(), 20);
}

TEST(Loss, ComesWithASwipeOnAFullBoardWhereNothingCanMerge) {
    // Swiping up on a single row moves nothing, so only the state of the board decides. Two equal
    // neighbours save it, except when one is marked L, both are of the top kind 6, or both carry
    // an animal. A carrier still merges with a plain block. A lone block on a single cell is no
    // loss.
    const struct {
        const char* blocks;
        bool lost;
    } rows[] = {{"0 1 2", true},   {"0 1 .", false},  {"1 1 2", false}, {"1L 1 2", true}, {"6 6 2", true},
                {"1a 1a 2", true}, {"1a 1 2", false}, {"3f 0 2", true}, {"0", false}};
    for (const auto& [blocks, lost] : rows)
        EXPECT_EQ(TestBoard(blocks).Swipe(Up).Manager().gameOver, lost) << blocks;
}

TEST(Loss, WaitsForOneMoreSwipeAfterTheSpawningThatFillsTheBoard) {
    // The swipe leaves 3 4 5 and the new block fills the last cell. It comes from the lowest three
    // kinds, so it cannot merge with the 5, but the loss waits for the next swipe.
    TestBoard board("3 4 . 5", {.spawns = true});
    board.Swipe(Left);
    EXPECT_EQ(board.Manager().Phase(), "NextInput") << board.Row();
    EXPECT_TRUE(board.Swipe(Left).Manager().gameOver);
}

TEST(Loss, IsToldInThePlayersLanguageAndEmptiesAReserveThatIsNotCompleted) {
    for (const bool completed : {false, true}) {
        TestBoard board("6a 1");
        const auto reserve = Assets().Create<TestReserve>("reserve");
        reserve->completed = completed;
        board.Manager().SetGallery(reserve);
        // The language must be in place before the loss, whose text is then read from the screen.
        LocalisationSystem::language = Language::PortugueseBR;
        LocalisationSystem::UpdateLanguage();

        board.Swipe(Left).Wait(4);
        EXPECT_TRUE(board.Shows("limite de verba da sua pesquisa"));
        EXPECT_EQ(LevelInventory().GetTotalAmount(), completed ? 1 : 0);
    }
}

TEST(Loss, ByTheThirdAnimalIsNotTurnedIntoAWinByTheMoveUnderWay) {
    TestBoard board("5 . 5", {.level = oneTree});
    int ends = 0;
    board.Manager().OnEndLevel.Subscribe(board.Manager(), [&] { ++ends; });
    LoseAnimals(2);
    EXPECT_FALSE(board.Manager().gameOver) << "two animals lost are not yet a loss";
    // A flick does not wait for the move to end, so the third animal is lost while the two 5s are
    // still on their way to the winning tree.
    board.Flick(Left);
    LoseAnimals(1);
    board.Settle().Wait(4);
    // Continue has no effect after a loss: the phase stays Loser and the end is announced once.
    board.Manager().Continue();

    EXPECT_EQ(board.Manager().Phase(), "Loser");
    EXPECT_TRUE(board.Shows("THE ANIMALS HAVE FLED"));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Funds(), 0);

    board.Start();
    EXPECT_EQ(board.Swipe(Left).Manager().Phase(), "Winner") << "a retry hears swipes again";
}

TEST(LevelEnd, EarnsAnAchievementForFiveTreesOrFiveOfOneAnimal) {
    // Four are too few. A tree with an animal counts for both achievements, so five 6a earn the
    // two.
    const struct {
        const char* blocks;
        std::vector<std::string> earned;
    } rows[] = {{"6a 6a 6a 6a .", {}},
                {"6 6 6 6 6 .", {"ACH_SAVE_5_TREES"}},
                {"6a 6a 6a 6a 6a .", {"ACH_SAVE_5_TREES", "ACH_SAVE_5_ANIMALS"}}};
    for (const auto& [blocks, earned] : rows) {
        TestBoard board(blocks, {.level = oneTree});
        const auto achievements = Scenes().CreateObject("Achievements").Add<TestAchievements>();
        board.Swipe(Right).Wait(untilThePanel);
        EXPECT_EQ(achievements->announced, earned) << blocks;
    }
}

}  // namespace
}  // namespace Testing
