/*
 * Drives the game through the text commands of Playtest and checks the JSON state that each line
 * returns. A refused command is reported in the state's "error" entry, so the tests look there for
 * failures and elsewhere for the scene, the buttons and the board.
 */
#include "support/playtest.h"

#include "board/round/game_manager.h"
#include "support/test_game.h"

namespace {

using namespace Mossgrove;
using namespace Testing;
using testing::HasSubstr;

/// The state after the last of the lines, all of which must be carried out.
Playtest::Json Play(Playtest& playtest, std::initializer_list<const char*> lines) {
    // Stays null if there are no lines.
    Playtest::Json state;
    for (const char* line : lines) {
        state = playtest.Run(line);
        EXPECT_EQ(state.value("error", ""), "") << line;
    }
    return state;
}

TEST(PlaytestCommands, ReportWhatCannotBeDoneAndPlayOn) {
    TestGame game({.scene = 1});
    Playtest playtest(game);
    // Each reason is a fragment of the expected message. All the lines go to the same session, so
    // a refusal must not hinder those that follow.
    const struct {
        const char *line, *reason;
    } rows[] = {
        {"dance", "no command"},   {"wait", "missing"},          {"wait nan", "not a number"},
        {"wait -1", "forwards"},   {"open 77", "no scene 77"},   {"open 1.5", "not a whole number"},
        {"tap SignIn", "no tap"},  {"drag 1 2 3", "missing"},    {"shot /no/such/folder/a.png", "a.png"},
        {"level 77", "no level"},  {"swipe up", "no board"},     {"swipe in", "not up, down"},
        {"auto 1 well", "random"}, {"cell 0 0", "no such cell"},
    };
    for (const auto& [line, reason] : rows)
        EXPECT_THAT(playtest.Run(line).value("error", ""), HasSubstr(reason)) << line;

    // Leading spaces and a trailing carriage return, as a line from a Windows text would have,
    // must not spoil a command.
    const Playtest::Json state = playtest.Run("  tap Avatar\r");
    EXPECT_FALSE(state.contains("error"));
    EXPECT_THAT(state["buttons"], testing::Contains("Skip"));
    // The menu has no round in progress, so both entries are present as null, not as empty values.
    EXPECT_TRUE(state["phase"].is_null() && state["board"].is_null());
}

TEST(PlaytestCommands, PlayTheLevelAskedForStraightFromTheSplash) {
    TestGame game;
    Playtest playtest(game);
    Playtest::Json state = Play(playtest, {"level 2", "dismiss"});
    EXPECT_EQ(GameManager::instance->preloadLevel->Id(), "levels/2");
    EXPECT_EQ(state["phase"], "NextInput");
    EXPECT_EQ(state["moves"], 0);
    EXPECT_EQ(state["board"]["blocks"].size(), 2);

    // Of two opposite swipes, at least the second moves something.
    state = Play(playtest, {"cell 0 0", "swipe right", "dismiss", "swipe left"});
    const Playtest::Json blocks = state["board"]["blocks"];
    const auto isOnTheLeft = [](const Playtest::Json& block) { return block["x"] == 0; };
    EXPECT_TRUE(std::any_of(blocks.begin(), blocks.end(), isOnTheLeft)) << state;
    // The count is taken from the game because the first of the two swipes may have moved nothing.
    // If it is 2 here, the two auto commands must bring it to 7.
    const int moves = state["moves"];
    EXPECT_GT(moves, 0);
    EXPECT_EQ(Play(playtest, {"auto 3", "auto 2 random"})["moves"], moves + 5);

    // A relaunch goes back to the splash, scene 0, and leaves no board behind.
    state = Play(playtest, {"relaunch"});
    EXPECT_TRUE(state["scene"] == 0 && state["board"].is_null());
}

TEST(PlaytestCommands, GiveTheSameGameForTheSameSeedAndInput) {
    const auto play = [](uint64_t seed) {
        // A new game for each call keeps the seed as the one difference between the runs.
        TestGame game({.scene = 1, .seed = seed});
        Playtest playtest(game);
        // The last reserve has the most that is left to chance.
        return Play(playtest, {"level 9", "auto 60", "swipe up", "wait 3"}).dump();
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    // Without this, the equality above would also hold for a game that ignored its seed.
    EXPECT_NE(play(8), first);
}

}  // namespace
