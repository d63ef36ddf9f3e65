#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Raises its events every `globalTimer` seconds of game time.
class TimerManager : public Component {
public:
    int globalTimer = 10;
    DATA_FIELDS(TimerManager, (Component), globalTimer)

    static inline Event<> OnTimerReachedVoid;
    /// With the time that was left: zero, or a little less.
    static inline Event<float> OnTimerReached;

protected:
    void OnFirstFrame() override { StartRoutine(CountDown()); }

private:
    Routine CountDown();
};

}  // namespace Mossgrove
