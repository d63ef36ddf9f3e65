/*
 * Proves that a player is not stuck, by trying to leave the current place until something changes.
 * RequireWayOn takes a snapshot of the place and then, again and again, answers a dialog, swipes
 * the board or taps a button, depending on what is there. It returns once a fresh snapshot differs
 * and throws when the frames run out, so a successful call leaves the game somewhere else.
 */
#include "way_on.h"

#include "board/round/game_manager.h"
#include "support/playtest.h"

namespace Stress {
namespace {

using namespace Mossgrove;

constexpr int patienceFrames = 60 * 60;
constexpr float secondsBetweenTries = 0.25f;

/// Every scene brings its own camera.
struct Place {
    Ref<Camera> camera = Camera::Main();
    bool inPlay = GameManager::instance && !GameManager::instance->gameOver;
    int moves = GameManager::instance ? GameManager::instance->totalRounds : 0;

    bool IsLeft() const {
        const Place now;
        // A new camera means a new scene. The count of rounds matters only while a level is in
        // play, where one accepted move is enough.
        return now.camera != camera || now.inPlay != inPlay || (inPlay && now.moves != moves);
    }
};

void TryToMove(GameDriver& game, int attempt) {
    constexpr Vec2 swipes[] = {{300, 0}, {0, 300}, {-300, 0}, {0, -300}};
    if (const auto resume = GameDriver::TapPoint("Resume")) game.Tap(*resume);
    // Four attempts in a row cover all four directions, as a board may accept only some of them.
    game.Drag(Screen::bounds.Centre(), Screen::bounds.Centre() + swipes[attempt % std::ssize(swipes)], 1);
}

void TryAnotherButton(GameDriver& game, std::map<std::string, int>& taps) {
    std::vector<std::string> buttons = GameDriver::Buttons();
    std::erase_if(buttons, [](const std::string& name) { return name == "Pause" || name == "Quit"; });
    if (buttons.empty()) return;
    const std::string button =
        std::ranges::min(buttons, {}, [&](const std::string& name) { return taps[name]; });
    ++taps[button];
    game.Tap(button);
}

}  // namespace

void RequireWayOn(GameDriver& game) {
    const Place start;
    const auto deadline = Time().Frame() + patienceFrames;
    std::map<std::string, int> taps;
    for (int attempt = 0; !start.IsLeft(); ++attempt) {
        if (Time().Frame() > deadline)
            throw std::runtime_error(
                fmt::format("no way on from scene {} ({}), with the buttons [{}]", Scenes().ActiveIndex(),
                            GameManager::instance ? GameManager::instance->Phase() : "no board",
                            fmt::join(GameDriver::Buttons(), ", ")));
        if (Bot::DialogIsOpen())
            Bot(game).TapDialog();
        else if (start.inPlay)
            TryToMove(game, attempt);
        else
            TryAnotherButton(game, taps);
        game.Wait(secondsBetweenTries);
    }
}

}  // namespace Stress
