/*
 * Turns queued input events into the values of controls named by path. Process empties the queue,
 * Apply finds the controls that an event concerns, and the writes end in Set, which numbers each
 * one and tells listeners if the value differs. A delta lasts until the next Process.
 */
#include "engine/input/input.h"

#include "engine/core/clock.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

Vec2 ButtonValue(bool down) { return {down ? 1 : 0, 0}; }

}  // namespace

InputDevices::Control InputDevices::Read(const std::string& path) const {
    const auto control = controls.find(path);
    return control == controls.end() ? Control{} : control->second;
}

int InputDevices::TouchCount() const {
    return trackFingers ? static_cast<int>(std::ranges::count(touches, true, &Touch::inProgress)) : 0;
}

void InputDevices::Process() {
    primaryPressed = false;
    // Last frame's deltas go back to zero before new events add to them.
    for (const std::string& path : std::exchange(movedDeltas, {})) Set(path, Vec2{0});
    // The queue is emptied first, so an event that a listener pushes waits for the next call.
    for (const InputEvent& event : std::exchange(queue, {})) {
        Apply(event);
        onEvent.Raise(event);
    }
}

void InputDevices::Apply(const InputEvent& event) {
    primaryPressed |= (event.kind == Kind::FingerDown || event.kind == Kind::MouseDown) && event.index == 0;
    switch (event.kind) {
        case Kind::FingerDown:
        case Kind::FingerMove:
        case Kind::FingerUp: ApplyFinger(event); break;
        case Kind::MouseMove: SetPosition("<Mouse>", event.position, true); break;
        case Kind::MouseDown:
        case Kind::MouseUp:
            SetPosition("<Mouse>", event.position, true);
            Set(event.index == 0 ? "<Mouse>/leftButton" : "<Mouse>/rightButton",
                ButtonValue(event.kind == Kind::MouseDown));
            break;
        case Kind::KeyDown:
        case Kind::KeyUp: Set("<Keyboard>/" + event.text, ButtonValue(event.kind == Kind::KeyDown)); break;
        // These change no control and reach only the listeners of onEvent.
        case Kind::Wheel:
        case Kind::Text: break;
    }
}

void InputDevices::ApplyFinger(const InputEvent& event) {
    if (event.index < 0 || event.index >= fingerSlots) return;
    Touch& touch = touches[event.index];
    const bool lands = event.kind == Kind::FingerDown;
    // A move or lift counts only after a landing in the same slot.
    if (!lands && !touch.inProgress) return;
    if (lands) touch = {true, event.position, event.position, Time().RealNow()};
    touch.position = event.position;
    touch.inProgress = event.kind != Kind::FingerUp;

    std::vector<std::string> names{fmt::format("<Touchscreen>/touch{}", event.index)};
    // The first finger drives two sets of controls.
    if (event.index == 0) names.emplace_back("<Touchscreen>/primaryTouch");
    // Whoever hears of a press reads the position, so that comes first.
    for (const std::string& name : names) SetPosition(name, event.position, !lands);
    for (const std::string& name : names) Set(name + "/press", ButtonValue(touch.inProgress));
}

void InputDevices::SetPosition(const std::string& device, Vec2 position, bool moved) {
    const Vec2 step = position - Read(device + "/position").value;
    Set(device + "/position", position);
    // A landing finger passes false, so the jump from where the last touch ended is no delta.
    if (!moved || step == Vec2{0}) return;
    movedDeltas.push_back(device + "/delta");
    // Moves within one frame add up: 3 and then 4 to the right make 7.
    Set(device + "/delta", Read(device + "/delta").value + step);
}

void InputDevices::Set(const std::string& path, Vec2 value) {
    // The value is stored before the event is raised, so listeners read the new one. The number
    // rises even when the value stays the same, which still makes this control the latest for
    // InputAction::ReadValue.
    const Control before = std::exchange(controls[path], {value, ++writes});
    if (before.value != value) onControlChanged.Raise(path);
}

}  // namespace Engine
