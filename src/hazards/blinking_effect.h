#pragma once

#include "services/game.h"

namespace Mossgrove {

/// The warning of a crossing: blinks its object's Image for as long as it is enabled.
class BlinkingEffect : public Component {
public:
    float blinkDuration = 0.4f;
    Ref<Sprite> badSign, goodSign;
    DATA_FIELDS(BlinkingEffect, (Component), blinkDuration, badSign, goodSign)

    /// Shows the sign for good or for bad news, where it has one.
    void SetSign(bool good) const;

protected:
    void OnEnable() override { blinkRoutine = StartRoutine(Blink(blinkDuration)); }
    void OnDisable() override { blinkRoutine.Stop(); }

private:
    Routine Blink(float duration);
    RoutineHandle blinkRoutine;
};

}  // namespace Mossgrove
