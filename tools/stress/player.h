#pragma once

#include "stress.h"
#include "support/playtest.h"

namespace Stress {

/// What a player has to lose, as the saves have it.
struct Progress {
    int funds = 0, boosters = 0, boostersWorth = 0, collected = 0, reserves = 0;

    /// Of the launch that is running.
    static Progress Now();
    /// What a new launch finds in that data folder. Throws unless the saves load without an error.
    static Progress In(const std::filesystem::path& dataFolder);

    bool operator==(const Progress&) const = default;
    /// Whether this is `before` and one whole purchase, or one whole win.
    bool IsPurchaseAfter(const Progress& before) const;
    bool IsWinAfter(const Progress& before) const;
    std::string ToString() const;
};

/// One launch, in which someone earns and spends funds by taps and swipes.
class Player {
public:
    Player(const std::filesystem::path& dataFolder, uint64_t seed);

    /// Plays the first reserve up to the winning move, and then waits for the pay-out.
    void PlayToWin();
    void AwaitPayOut();
    /// Chooses the cheapest booster in the shop, and then buys it.
    void ChooseBooster();
    void Buy();
    static bool CanAffordBooster();

    /// Both halves, which must have their effect.
    void Win();
    void Purchase();

    GameDriver game;
    Playtest playtest{game};
};

}  // namespace Stress
