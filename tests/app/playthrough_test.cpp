/*
 * Plays whole rounds on the real scenes with the bot and checks the rules, the funds, the
 * collection, the music and the way out of each panel. The fixture opens the menu, the tests enter
 * a level from there, and PlayToTheEnd, Win, Retry and Leave carry them on. Those helpers use
 * fatal assertions, which end the helper but not the test that called it.
 */
#include "board/round/game_manager.h"
#include "board/score/score_board.h"
#include "services/scenes/scene_index.h"
#include "support/board_at_rest.h"
#include "support/playtest.h"
#include "support/test_game.h"

namespace {

using namespace Mossgrove;
using namespace Testing;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// The shipped scenes, played through input alone. The level "cramped" can only be lost.
struct Playthrough : testing::Test {
    // Looked up afresh at each use, because a change of scene can replace the manager; a reference
    // kept across one could dangle.
    static GameManager& Manager() { return *GameManager::instance; }

    /// Plays until the level has ended and its panel has come to rest.
    void PlayToTheEnd(Bot::Style style = Bot::Style::Lookahead) {
        // The cap ends the loop for a level that never finishes, so the test fails later instead
        // of hanging.
        for (int move = 0; move < 2000 && !Manager().gameOver; ++move) {
            // Moves are made singly so that the board can be examined after each one.
            bot.Play(1, style);
            // The rules are checked on a settled board, so a move that leaves pieces in motion
            // goes unchecked.
            if (!BoardIsAtRest()) continue;
            ASSERT_THAT(BrokenBoardRules(), IsEmpty()) << "after move " << move;
        }
        bot.Dismiss();
        game.Wait(6);
    }

    /// The bot is no perfect player, so it may try again.
    void Win() {
        PlayToTheEnd();
        // Ten games at most: the first and nine retries. Any phase but a loss ends the loop at
        // once, and the assertion below then judges it.
        for (int retries = 0; retries < 9 && Manager().Phase() == "Loser"; ++retries) {
            Retry();
            PlayToTheEnd();
        }
        ASSERT_EQ(Manager().Phase(), "Winner");
    }

    void Leave(const std::string& button, int forScene) {
        game.Tap(button);
        playtest.AwaitCurtain();
        ASSERT_EQ(Scenes().ActiveIndex(), forScene);
    }

    void Retry() {
        // Kept before leaving, since the manager asked afterwards belongs to the newly loaded
        // board.
        const Ref<PreloadLevel> level = Manager().preloadLevel;
        Leave("Retry", SceneIndex::board);
        bot.Dismiss();
        EXPECT_EQ(Manager().preloadLevel, level);
        EXPECT_EQ(Manager().totalRounds, 0);
        EXPECT_EQ(Manager().Phase(), "NextInput");
    }

    // The goal asks for five where a board of 2 by 2 has four cells, which is what makes the level
    // impossible to win.
    TestGame game{{.scene = SceneIndex::menu, .files = {{"levels/cramped.yaml", R"(
like: levels/1
defaultWidth: 2
defaultHeight: 2
customGridExpansions: []
levelGoals: [{goalData: blocks/cleared, numberOfInstances: 5}])"}}}};
    // Members are built in the order of their declaration, so the game must come before the
    // playtest that takes it, and that before the reference to its bot.
    Playtest playtest{game};
    Bot& bot = playtest.bot;
};

TEST_F(Playthrough, TheFirstReserveIsWonAndPaidOnceAndPlayedOnUntilTheBoardIsFull) {
    game.Tap("Avatar");
    Leave("Skip", SceneIndex::board);
    ASSERT_EQ(Manager().preloadLevel->Id(), "levels/1");
    // The wrapper makes a fatal failure inside Win count here, and ends the test before it goes on
    // with a lost round.
    ASSERT_NO_FATAL_FAILURE(Win());
    const int paid = Funds();
    EXPECT_GE(paid, 20);
    EXPECT_TRUE(game.Shows(fmt::format("{} funds", paid)));
    EXPECT_THAT(game.Buttons(), IsSupersetOf({"Continue", "Retry", "ToMap"}));

    // Noted before playing on, so that the later comparison proves that the same round continued
    // after the win.
    const int movesToWin = Manager().totalRounds;
    game.Tap("Continue");
    PlayToTheEnd(Bot::Style::Random);
    EXPECT_GT(Manager().totalRounds, movesToWin);
    EXPECT_TRUE(game.Shows("the reserve has been completed"));
    EXPECT_FALSE(game.TapPoint("Continue"));
    Leave("ToMap", SceneIndex::map);

    game.Relaunch();
    // The round went on to a full board after the win, yet the saved funds are still those of the
    // first payment.
    EXPECT_EQ(Funds(), paid);
    EXPECT_THAT(game.errors, IsEmpty());
}

TEST_F(Playthrough, TheSecondReserveIsWonWithAnAnimalThatJoinsTheCollection) {
    playtest.OpenLevel("2");
    ASSERT_NO_FATAL_FAILURE(Win());
    EXPECT_TRUE(game.Shows("You rescued"));
    const auto collection = InventoryObject::SavedSlots(GameManager::collectionKey);
    // The count must be exactly one: the animal is neither missing nor entered twice.
    EXPECT_EQ(std::ranges::count(collection, Manager().animalsSaved.at(0), &InventoryObject::Slot::item), 1);
    EXPECT_GE(Funds(), 30);

    Retry();
    EXPECT_THAT(Manager().animalsSaved, IsEmpty());
    EXPECT_THAT(game.errors, IsEmpty());
}

TEST_F(Playthrough, ALossPaysNothingAndLeadsToAnotherTryOrToTheMap) {
    playtest.OpenLevel("cramped");
    PlayToTheEnd();
    EXPECT_TRUE(game.Shows("maximum funds for your research"));
    // The theme falls silent with the loss, and must sound exactly once after the retry, not
    // doubled.
    EXPECT_EQ(Audio().PlayingCount(Manager().mainTheme->EventReference), 0);

    Retry();
    EXPECT_EQ(Audio().PlayingCount(Manager().mainTheme->EventReference), 1);
    PlayToTheEnd();
    Leave("ToMap", SceneIndex::map);
    EXPECT_EQ(Funds(), 0);
}

TEST_F(Playthrough, ThePausePanelHoldsTheBoardAndCanBeLeftInTheMiddleOfASlide) {
    const auto pauseDuringASlide = [&] {
        bot.Dismiss();
        // The slide is started directly and the pause tapped straight after. If the pause did not
        // hold it, a second of waiting would let it finish, and the check on IsMoving would fail.
        Manager().Shift(Bot::BestSwipe());
        game.Tap("Pause");
        game.Wait(1);
        EXPECT_TRUE(Manager().IsMoving());
    };
    playtest.OpenLevel("1");
    bot.Dismiss();
    game.Tap("Pause");
    // Two opposite ways are tried because a single swipe could meet a board where it moves
    // nothing, and would then prove little.
    for (const Vec2 way : {Directions::up, Directions::down}) bot.Swipe(way);
    game.Tap("Resume");
    game.Wait(1);
    EXPECT_EQ(Manager().totalRounds, 0) << "a swipe across the panel was played";

    pauseDuringASlide();
    game.Tap("Resume");
    game.Wait(1);
    // The held slide finishes after the pause and counts as one round.
    EXPECT_EQ(Manager().totalRounds, 1);

    pauseDuringASlide();
    Retry();
    pauseDuringASlide();
    Leave("ToMap", SceneIndex::map);
    // Both exits were taken while paused, so a time scale left over from the panel would show
    // here.
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(Playthrough, APlainChangeOfSceneWorksWhateverTheBoardIsDoing) {
    // Each entry brings the board into one condition, from which the scene is then reopened
    // without using any button of the game.
    const std::pair<const char*, std::function<void()>> moments[] = {
        {"in a lesson", [&] { game.Wait(1); }},
        {"sliding", [&] { Manager().Shift(Bot::BestSwipe()); }},
        {"paused", [&] { game.Tap("Pause"); }},
        {"winning", [&] { Manager().Win(); }},
        {"deserted",
         [&] {
             for (int fled = 0; fled < 3; ++fled) Manager().AddLostAnimal({});
         }},
    };
    playtest.OpenLevel("1");
    // Every moment after the first starts on the board that the one before it reopened, with its
    // dialogs dismissed.
    for (const auto& [moment, reach] : moments) {
        SCOPED_TRACE(moment);
        reach();
        playtest.Open(SceneIndex::board);
        bot.Play(1);
        // One round after one move shows that the count started afresh and that the new board
        // accepts input.
        EXPECT_EQ(Manager().totalRounds, 1);
        bot.Dismiss();
    }
}

}  // namespace
