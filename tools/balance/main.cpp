// Plays every reserve over many seeds, and prints how hard each is as a Markdown table.
//     balance [SEEDS [LEVEL...]]

#include "board/round/game_manager.h"
#include "hazards/hazard_manager.h"
#include "support/playtest.h"

namespace {

using namespace Mossgrove;
using namespace Testing;

/// A game that has not ended by then counts as lost.
constexpr int mostMoves = 800;

// Totals for one level and one style over all seeds. The counts overlap, since one game can add to
// several of them.
struct Tally {
    std::vector<int> movesToWin;
    int withHazards = 0, withAnimals = 0, fled = 0, unfinished = 0, faults = 0;

    // Sorts in place, so it cannot be const. Of an even number of wins it takes the upper middle
    // one: 10, 20, 30 and 40 moves give index 2, so 30.
    std::string MedianWin() {
        std::ranges::sort(movesToWin);
        return movesToWin.empty() ? "-" : std::to_string(movesToWin[movesToWin.size() / 2]);
    }
};

// Seeds count up from 1, so both styles meet the same ones and a run can be repeated.
Tally Play(const std::string& level, int seeds, Bot::Style style) {
    Tally tally;
    for (int seed = 1; seed <= seeds; ++seed) {
        GameDriver game({.scene = 1, .seed = static_cast<uint64_t>(seed)});
        Playtest player(game);
        player.OpenLevel(level);
        player.bot.Play(mostMoves, style);

        const GameManager& manager = *GameManager::instance;
        if (manager.Phase() == "Winner") tally.movesToWin.push_back(manager.totalRounds);
        // True adds 1. This line and the next look at what is there when the bot has stopped, not
        // at the course of the game.
        tally.withHazards += !HazardManager::Instance()->CurrentHazard.empty();
        tally.withAnimals += !manager.animalQueue.empty();
        tally.fled += manager.lostAnimals.size() >= 3;
        tally.unfinished += !manager.gameOver;
        tally.faults += game.Faults();
    }
    return tally;
}

}  // namespace

int main(int count, char** arguments) {
    try {
        const int seeds = count > 1 ? std::stoi(arguments[1]) : 100;
        // The min keeps the range empty when there is no argument at all. With "balance 50 3 7"
        // count is 4, and the levels are 3 and 7.
        std::vector<std::string> levels(arguments + std::min(count, 2), arguments + count);
        if (levels.empty()) levels = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};

        fmt::print(
            "| reserve | lookahead wins | median moves | with hazards | with animals | lost to fleeing | "
            "unfinished | random wins |\n|---|---|---|---|---|---|---|---|\n");
        int faults = 0;
        for (const std::string& level : levels) {
            Tally clever = Play(level, seeds, Bot::Style::Lookahead);
            const Tally random = Play(level, seeds, Bot::Style::Random);
            fmt::print("| {} | {} | {} | {} | {} | {} | {} | {} |\n", level, clever.movesToWin.size(),
                       clever.MedianWin(), clever.withHazards, clever.withAnimals, clever.fled,
                       clever.unfinished, random.movesToWin.size());
            std::fflush(stdout);
            faults += clever.faults + random.faults;
        }
        // Comes after the whole table, so faults change the exit status but the figures are still
        // printed.
        if (faults > 0) throw std::runtime_error(fmt::format("{} faults", faults));
    } catch (const std::exception& error) {
        fmt::print(stderr, "balance: {}\n", error.what());
        return 1;
    }
}
