/*
 * Makes one random gesture per call, weighted by temper. While a level is in play, Act mostly
 * swipes, once any open dialog or pause is dealt with; otherwise, and now and then during play
 * too, it hands over to Fidget for taps, drags, pinches, waits and other input. The choices come
 * from the shared dice, so adding, dropping or reordering a draw changes what a seed plays.
 */
#include "monkey.h"

#include "board/round/game_manager.h"
#include "support/bot.h"

namespace Stress {

using namespace Mossgrove;

namespace {

bool LevelIsInPlay() {
    const Ref<GameManager> board = GameManager::instance;
    return board && board->HasStarted() && !board->gameOver;
}

}  // namespace

void Monkey::Act() {
    // Outside a level every gesture is a fidget. In a level a frantic monkey fidgets half the
    // time, the others one time in twelve.
    if (!LevelIsInPlay() || dice.OneIn(temper == Temper::Frantic ? 2 : 12)) return Fidget();

    if (Bot::DialogIsOpen()) return Bot(game).TapDialog();
    if (Time().scale == 0) return game.Tap(GameDriver::TapPoint("Resume").value_or(AnyPoint()));
    const Ref<GameManager> board = GameManager::instance;
    Swipe(temper == Temper::Clever && !dice.OneIn(10) ? Bot::BestSwipe()
                                                      : Vec2{dice.Between(-1, 1), dice.Between(-1, 1)});
    // Waits at most 59 frames, and less if the board is ready sooner, so the next gesture can also
    // land in the middle of a move. The board is tested before each frame because a step may end
    // it.
    for (int frames = dice.Below(60); frames > 0 && board && !board->WaitsForSwipe(); --frames) game.Step();
}

void Monkey::Fidget() {
    // Each point is drawn by itself, since the order of a call's arguments is the compiler's choice.
    const Vec2 point = AnyPoint(), other = AnyPoint(), button = ButtonPoint();
    const int frames = 1 + dice.Below(20);
    // Of sixteen equal chances, the plain button tap has the six from 10 to 15, the booster pair
    // has two, and the other cases have one each.
    switch (dice.Below(16)) {
        case 0: return game.Tap(point);
        case 1: return game.Drag(point, other, frames);
        case 2: return game.Drag(button, dice.OneIn(2) ? button : other, frames);
        case 3: return game.Pinch(point, std::abs(other.x), std::abs(other.y), frames);
        case 4: return TapWithTwoFingers(button, dice.OneIn(2) ? point : ButtonPoint());
        case 5: return game.Step(frames * (dice.OneIn(5) ? 10 : 1));
        case 6:
            game.useMouse = dice.OneIn(3);
            Input().Push({InputEvent::Kind::MouseMove, button});
            Input().Push({.kind = InputEvent::Kind::Wheel, .index = frames - 10});
            return game.Type(dice.OneIn(2) ? "ad\b" : "7é<\n");
        case 7: game.Tap(button); return game.Tap(button);
        case 8:
        case 9:
            // As a booster is used: a button, and then the board.
            game.Tap(button);
            game.Step(frames);
            // A quarter of the way out from the centre: a point 0.4 of a width away is tapped at
            // 0.1, which keeps the tap near the middle of the board.
            return game.Tap(Screen::bounds.Centre() + (point - Screen::bounds.Centre()) / 4.0f);
        default: game.Tap(button); return game.Step(frames);
    }
}

// The mouse can be dragged out of the window.
Vec2 Monkey::AnyPoint() {
    return Vec2{dice.Between(-0.05f, 1.05f), dice.Between(-0.05f, 1.05f)} * Screen::size;
}

Vec2 Monkey::ButtonPoint() {
    static const std::set<std::string> exits = {"ToMap",     "ToMenu", "Retry",       "Skip",
                                                "SkipStory", "Play",   "ConfirmReset"};
    std::vector<std::string> buttons = GameDriver::Buttons();
    const bool stays = temper != Temper::Frantic && LevelIsInPlay();
    // Buttons that lead away are struck off the list, except one time in 30 when the monkey should
    // stay in its level, and one time in 4 otherwise.
    if (!dice.OneIn(stays ? 30 : 4))
        std::erase_if(buttons, [](const std::string& name) { return exits.contains(name); });
    return buttons.empty() ? AnyPoint() : *GameDriver::TapPoint(dice.Pick(buttons));
}

void Monkey::Swipe(Vec2 direction) {
    constexpr float reach = 300;
    // The y axis is flipped: a direction of {0, 1} ends 300 below the centre's y value.
    game.Drag(Screen::bounds.Centre(), Screen::bounds.Centre() + direction * Vec2{reach, -reach}, 1);
}

void Monkey::TapWithTwoFingers(Vec2 first, Vec2 second) {
    game.Press(first, 0);
    game.Press(second, 1);
    const bool firstLifts = dice.OneIn(2);
    game.Release(firstLifts ? first : second, firstLifts ? 0 : 1);
    game.Step(dice.Below(10));
    game.Release(firstLifts ? second : first, firstLifts ? 1 : 0);
}

}  // namespace Stress
