#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Lets buttons stop the game's clock and, apart from that, its sound. The clock runs when one is enabled.
class PauseManager : public Component {
public:
    DATA_FIELDS(PauseManager, (Component))

    static inline PerLaunch<bool> isPaused;

    static void PauseGame(bool pause) {
        Time().scale = pause ? 0 : 1;
        isPaused = pause;
    }
    static void Pause() { PauseGame(true); }
    static void UnPause() { PauseGame(false); }
    static void OnPauseButtonPressed() { Audio().PauseAll(true); }
    static void OnResumeButtonPressed() { Audio().PauseAll(false); }

protected:
    void OnEnable() override { PauseGame(false); }
};

}  // namespace Mossgrove
