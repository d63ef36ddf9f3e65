#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Pins an object to the point at which a touch began, for as long as the touch lasts.
class HoldChecker : public Component {
public:
    Ref<SceneObject> holdingWhat;
    DATA_FIELDS(HoldChecker, (Component), holdingWhat)

protected:
    void OnEnable() override;
    void OnDisable() override { holdRoutine.Stop(); }

private:
    Routine Hold(Vec2 position);

    RoutineHandle holdRoutine;
};

}  // namespace Mossgrove
