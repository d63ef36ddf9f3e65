/*
 * Counts game time down from globalTimer, raises both events when it runs out, and starts over.
 */
#include "board/score/timer_manager.h"

namespace Mossgrove {

Routine TimerManager::CountDown() {
    auto currentTimer = static_cast<float>(globalTimer);
    // A globalTimer that starts at zero or less ends the routine without an event.
    while (currentTimer > 0) {
        currentTimer -= Time().Delta();
        if (currentTimer <= 0) {
            OnTimerReachedVoid.Raise();
            OnTimerReached.Raise(currentTimer);
            // Starts from the full value again, so the overshoot is not carried into the next
            // span.
            currentTimer = static_cast<float>(globalTimer);
        }
        co_await NextFrame();
    }
}

}  // namespace Mossgrove
