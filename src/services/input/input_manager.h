#pragma once

#include "services/input/controls.h"
#include "services/systems/singleton.h"

namespace Mossgrove {

/// The one touch service of the launch. It reports touches at world positions, with real times in seconds.
class InputManager : public Singleton<InputManager> {
public:
    /// Without one, the camera tagged "MainCamera" is taken.
    Ref<Camera> mainCamera;
    DATA_FIELDS(InputManager, (Component), mainCamera)

    Event<Vec2, float> OnStartTouch, OnEndTouch;
    /// Raised twice a touch: at the press and at the release.
    Event<Vec2> OnPrimaryTouch;
    /// While it is set, none of the three events is raised.
    bool pause = false;

    Vec2 PrimaryPosition() { return ToWorld(myControls.Touch.TouchPosition); }
    Vec2 SecondaryPosition() { return ToWorld(myControls.Touch.SecondTouchPosition); }
    /// The first finger's last movement, converted as if it were a position.
    Vec2 PrimaryDeltaPosition() { return ToWorld(myControls.Touch.TouchDelta); }
    static int TouchCount() { return Input().TouchCount(); }
    static Finger GetFinger(int index) { return Input().GetFinger(index); }
    static Touch GetTouch(int index) { return GetFinger(index).currentTouch; }
    Controls::TouchActions& GetControls() { return myControls.Touch; }

    void Pause() { pause = true; }
    void Resume() { pause = false; }
    bool isPaused() const { return pause; }

    int Order() const override { return -10; }

protected:
    void OnCreate() override { Object().KeepAcrossScenes(); }
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    Vec2 ToWorld(const InputAction& action);

    Controls myControls;
};

}  // namespace Mossgrove
