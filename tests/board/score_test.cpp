/*
 * Checks how a score board asset, the saved preferences and the label on screen keep the same
 * numbers. Scores go in through the board or its manager, and the results are read back from the
 * preferences or the label, also after a relaunch. A small timer test stands beside them.
 */
#include "board/score/score_manager.h"
#include "board/score/timer_manager.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;

struct ScoreTest : testing::Test {
    // Looks the asset up on each call, because a relaunch loads the assets afresh.
    static ScoreBoard& Board() { return *Assets().Load<ScoreBoard>("tally"); }

    Stage game{
        "- {name: Score, components: {ScoreManager: {stageScoreBoard: tally, scoreBoards: [tally]}}}\n"
        "- {name: Label, components: {Text: {}, ScoreDisplay: {scoreBoard: tally, scoreText: .}}}",
        {{"tally.yaml", "{type: ScoreBoard, boardLevelName: Grove}"}}};
};

TEST_F(ScoreTest, TheBoardAndThePreferenceAlwaysAgree) {
    Board().AddScore(30);
    Prefs().Save("funds", 10);
    // The preference written from outside wins over the 30 added before, so the sum is 10 + 5 =
    // 15.
    Board().accumulatedScore += 5;
    EXPECT_EQ(Prefs().GetInt("funds"), 15);
    game.Relaunch();
    game.Step();
    EXPECT_EQ(Scenes().FindFirst<Text>()->text, "<color=#FFD800>15</color>");

    Prefs().DeleteAll();
    game.Step();
    EXPECT_EQ(Scenes().FindFirst<Text>()->text, "<color=#FF4C4C>0</color>");
    game.Relaunch();
    EXPECT_EQ(Board().GetAccumulativeScore(), 0);
}

TEST_F(ScoreTest, ANegativeTotalStaysWhileTheFundsGoOn) {
    // The total goes 10, -5 and then ignores the 20, while the funds take every step: 10 - 15 + 20
    // = 15. The high score keeps the 10 from before the fall.
    for (const int add : {10, -15, 20}) Board().AddScore(add);
    EXPECT_EQ(Board().totalScore, -5);
    EXPECT_EQ(Board().GetHighScore(), 10);
    EXPECT_EQ(Board().GetAccumulativeScore(), 15);
}

TEST_F(ScoreTest, TheLargestNumbersThatASaveCanHoldDoNotWrapRound) {
    constexpr int largest = std::numeric_limits<int>::max();
    // A plain int addition would overflow here, so the test asks only that the result stays
    // positive.
    Prefs().Save(Funds::key, largest);
    Board().AddScore(10);
    EXPECT_GT(Board().GetAccumulativeScore(), 0);

    const auto species = Assets().LoadAll<CollectableObject>("collectables").at(0);
    SaveGame().Save("hoard", std::vector<InventoryObject::Slot>{{species, largest}});
    InventoryObject::Slot slot = InventoryObject::SavedSlots("hoard").at(0);
    slot.AddAmount(1);
    EXPECT_GT(slot.amount, 0);
}

TEST_F(ScoreTest, TheFirstManagerLastsAndUnlocksAtTwoThousand) {
    const auto manager = ScoreManager::instance;
    game.Reload();
    game.Step();
    EXPECT_EQ(Scenes().FindAll<ScoreManager>().size(), 1u);
    // SetScore() adds to the score: 1999 is one short of the flag, and the further 1 reaches 2000.
    for (const auto& [add, flag] : {std::pair{1999, ""}, {1, "Unlocked_Grove"}}) {
        manager->SetScore(add);
        manager->AnalyseScoreBoards();
        EXPECT_EQ(Prefs().GetString("Grove"), flag);
    }
}

TEST(TimerManager, RingsEveryPeriod) {
    Stage game("- {name: Timer, components: {TimerManager: {globalTimer: 2}}}");
    Tracked listener;
    int rings = 0;
    TimerManager::OnTimerReachedVoid.Subscribe(listener, [&] { ++rings; });
    // With a period of 2, seven seconds hold the rings at 2, 4 and 6.
    game.Wait(7);
    EXPECT_EQ(rings, 3);
}

}  // namespace
}  // namespace Testing
