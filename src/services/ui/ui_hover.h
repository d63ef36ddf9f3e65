#pragma once

#include "services/audio/sound.h"

namespace Mossgrove {

/// Makes its object swell under the pointer, and sound as it is entered, left or clicked.
class UIHover : public Component, public PointerHandler {
public:
    float hoverDuration = 0.25f, hoverAmount = 1.1f;
    Ref<Sound> enterSound, exitSound, clickSound;  ///< each optional
    DATA_FIELDS(UIHover, (Component), hoverDuration, hoverAmount, enterSound, exitSound, clickSound)

    bool clicked = false;  ///< flips at every click

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerClick() override;

protected:
    void OnCreate() override { initScale = Object().scale; }
    void OnDisable() override;

private:
    void ScaleTo(Vec2 scale);

    Vec2 initScale{1};
    Tween swelling;
    bool swollen = false;
};

}  // namespace Mossgrove
