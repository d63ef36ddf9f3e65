#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Counts down, in minutes and seconds, to the moment when the lives are full again.
class Timer : public Component {
public:
    float timeRemaining = 10;
    bool timerIsRunning = false;
    Ref<Text> timeText, lifeText;
    int amountOfLifes = 0;
    DATA_FIELDS(Timer, (Component), timeRemaining, timerIsRunning, timeText, lifeText, amountOfLifes)

protected:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace Mossgrove
