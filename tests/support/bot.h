#pragma once

#include "support/game_driver.h"

namespace Testing {

/// Plays the board through swipes, from what a player can see.
class Bot {
public:
    enum class Style { Lookahead, Random };

    explicit Bot(GameDriver& game) : game(game), random(game.options.seed) {}

    /// Swipes, and runs until the move and its spawning are over.
    void Swipe(Vec2 direction);
    /// One tap on the dialog box, or on its first answer.
    void TapDialog();
    /// Taps through any open dialog, and runs until swipes are free or the level has ended.
    void Dismiss();
    /// Makes up to that many moves, and stops when the level ends.
    void Play(int moves, Style style = Style::Lookahead);

    /// The way to swipe that looks best two moves ahead.
    static Vec2 BestSwipe();
    static bool DialogIsOpen();

private:
    GameDriver& game;
    RandomStream random;
};

}  // namespace Testing
