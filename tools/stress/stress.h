#pragma once

#include "support/game_driver.h"

namespace Stress {

using namespace Testing;

/// Ends the run, with that as the finding, unless `holds`.
template <class... Values>
void Require(bool holds, fmt::format_string<Values...> finding, Values&&... values) {
    if (!holds) throw std::runtime_error(fmt::format(finding, std::forward<Values>(values)...));
}

inline void RequireNoFault(const GameDriver& game) {
    if (game.Faults() == 0) return;
    const auto isFault = [](const std::string& line) { return line.starts_with("Fault in"); };
    const auto first = std::ranges::find_if(game.errors, isFault);
    throw std::runtime_error(first == game.errors.end() ? "a fault" : *first);
}

/// The choices of a run, which are the same for the same seed.
class Dice {
public:
    explicit Dice(uint64_t seed) : stream(seed) {}

    /// From 0 up to `count`, excluded; 0 when that is.
    template <std::integral Count>
    Count Below(Count count) {
        return static_cast<Count>(stream.Range(0, static_cast<int>(count)));
    }
    float Between(float low, float high) { return stream.Range(low, high); }
    bool OneIn(int count) { return Below(count) == 0; }
    uint64_t Seed() { return static_cast<uint64_t>(Below(1'000'000'000)); }

    template <class List>
    auto& Pick(List& list) {
        return *std::next(std::begin(list), Below(std::ssize(list)));
    }

private:
    RandomStream stream;
};

/// How often each thing happened. It shows that a run which found nothing did get somewhere.
using Tally = std::map<std::string, int64_t>;

/// What a command is given, and what it reports.
struct Run {
    int size;
    Dice dice;
    Tally tally;
};

// The commands, which main.cpp describes. Each throws at its first finding.
void FuzzMessages(Run& run);
void FuzzSignIn(Run& run);
void FuzzSaveFile(Run& run);
void FuzzSavedValues(Run& run);
void BadDisk(Run& run);
void Kills(Run& run);
void MonkeyTour(Run& run);

}  // namespace Stress
