/*
 * Counts down frame by frame and refills all the lives at once when the time runs out.
 */
#include "services/ui/timer.h"

namespace Mossgrove {
namespace {

constexpr int fullLives = 5;

/// A second that has begun still counts.
std::string MinutesAndSeconds(float timeRemaining) {
    // 59.5 becomes 60 and shows 01:00; a last value just under zero, such as -0.01, truncates to
    // 00:00.
    const int seconds = static_cast<int>(timeRemaining + 1);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void Timer::OnEnable() {
    // Zero counts as nothing saved, and the value from the data then stays.
    if (const float saved = Prefs().GetFloat("Timer"); saved != 0) timeRemaining = saved;
    if (amountOfLifes < fullLives) timerIsRunning = true;
}

void Timer::OnUpdate() {
    if (!timerIsRunning) return;
    if (timeRemaining > 0) {
        timeRemaining -= Time().Delta();
        timeText->text = MinutesAndSeconds(timeRemaining);
        return;
    }
    Log::Info("Time has run out!");
    amountOfLifes = fullLives;
    timeRemaining = 0;
    timerIsRunning = false;
    lifeText->text = std::to_string(amountOfLifes);
}

}  // namespace Mossgrove
