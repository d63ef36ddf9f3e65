#pragma once

#include "stress.h"

namespace Stress {

/// Plays whatever is on the screen at random, and waits for nothing to finish.
class Monkey {
public:
    /// The first two mostly swipe and seldom leave, so they see levels out: one to a win, one to a loss.
    enum class Temper { Clever, Careless, Frantic };

    Monkey(GameDriver& game, Dice& dice, Temper temper) : game(game), dice(dice), temper(temper) {}

    /// One gesture.
    void Act();

private:
    Vec2 AnyPoint();
    /// Anywhere, when the screen has no button.
    Vec2 ButtonPoint();
    void Swipe(Vec2 direction);
    void TapWithTwoFingers(Vec2 first, Vec2 second);
    void Fidget();

    GameDriver& game;
    Dice& dice;
    Temper temper;
};

}  // namespace Stress
