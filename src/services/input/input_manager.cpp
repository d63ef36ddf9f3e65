/*
 * Turns contact reports of the first finger into touch events at world positions. Enabling
 * switches on the actions and finger tracking, and the first frame adds the listeners, which read
 * the position when a report arrives.
 */
#include "services/input/input_manager.h"

#include "services/utils/utils.h"

namespace Mossgrove {

void InputManager::OnEnable() {
    myControls.Enable();
    Input().trackFingers = true;
}

void InputManager::OnDisable() {
    myControls.Disable();
    Input().trackFingers = false;
}

void InputManager::OnFirstFrame() {
    InputAction& contact = myControls.Touch.TouchContact;
    contact.started.Subscribe(this, [this](const Controls::Report& report) {
        // While paused the position is not worked out either, so a missing camera cannot throw
        // from here.
        if (!pause) OnStartTouch.Raise(PrimaryPosition(), static_cast<float>(report.startTime));
    });
    contact.performed.Subscribe(this, [this](const Controls::Report&) {
        if (!pause) OnPrimaryTouch.Raise(PrimaryPosition());
    });
    contact.canceled.Subscribe(this, [this](const Controls::Report& report) {
        if (!pause) OnEndTouch.Raise(PrimaryPosition(), static_cast<float>(report.time));
    });
}

Vec2 InputManager::ToWorld(const InputAction& action) {
    // Each scene brings its own camera.
    if (!mainCamera) mainCamera = Camera::Main();
    if (!mainCamera) throw std::runtime_error("Main Camera Not Found");
    return Utils::ScreenToWorldCam(action.ReadValue(), *mainCamera);
}

}  // namespace Mossgrove
