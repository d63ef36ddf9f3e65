#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Gives a companion scene a camera when it is opened by itself. Beside another scene it does nothing.
class SpareCamera : public Component {
public:
    Ref<Template> camera;
    DATA_FIELDS(SpareCamera, (Component), camera)

    /// Before the components that look for the camera as they are created.
    int Order() const override { return -50; }

protected:
    void OnCreate() override {
        if (!Camera::Main()) camera->Instantiate();
    }
};

}  // namespace Mossgrove
