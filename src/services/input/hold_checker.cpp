/*
 * Runs a routine that sets the held object's position anew each frame, from a touch's start until
 * its end or until the component is disabled.
 */
#include "services/input/hold_checker.h"

#include "services/input/input_manager.h"

namespace Mossgrove {

void HoldChecker::OnEnable() {
    InputManager& input = *InputManager::Instance();
    input.OnStartTouch.Subscribe(WhileEnabled(), [this](Vec2 position, float) {
        // Otherwise a repeated start would leave two routines running.
        holdRoutine.Stop();
        holdRoutine = StartRoutine(Hold(position));
    });
    input.OnEndTouch.Subscribe(WhileEnabled(), [this](Vec2, float) { holdRoutine.Stop(); });
}

Routine HoldChecker::Hold(Vec2 position) {
    while (true) {
        holdingWhat->SetLocalPosition(position);
        co_await NextFrame();
    }
}

}  // namespace Mossgrove
