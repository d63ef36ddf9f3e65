/*
 * Turns changes of bound controls into started, performed and canceled events while the action is
 * enabled. OnControlChanged reacts to each change that counts, and for a hold OnFrame watches the
 * clock.
 */
#include "engine/input/input_action.h"

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/system/system.h"

namespace Engine {

// An empty field in the mask agrees with anything.
bool InputBinding::Matches(const InputBinding& mask) const {
    const auto agrees = [](const std::string& own, const std::string& wanted) {
        return wanted.empty() || own == wanted;
    };
    return agrees(path, mask.path) && agrees(groups, mask.groups) && agrees(part, mask.part);
}

void InputAction::Enable() {
    if (std::exchange(enabled, true)) return;
    Input().onControlChanged.Subscribe(this, [this](const std::string& path) { OnControlChanged(path); });
    // The interaction is looked at here once, so it must be Hold before enabling for OnFrame to
    // run.
    if (interaction == Interaction::Hold) System().onPoll.Subscribe(this, [this] { OnFrame(); });
}

void InputAction::Disable() {
    // A press under way is forgotten without raising canceled.
    enabled = pressed = holding = false;
    Input().onControlChanged.Unsubscribe(this);
    System().onPoll.Unsubscribe(this);
}

Vec2 InputAction::ReadValue() const {
    InputDevices::Control latest;
    Vec2 axis{0};
    for (const InputBinding& binding : bindings) {
        if (!enabled || !Counts(binding)) continue;
        const InputDevices::Control control = Input().Read(binding.path);
        // Parts add up, so a negative and a positive key held together give 0. Among whole
        // bindings only the one written last counts.
        if (!binding.part.empty())
            axis += binding.part == "negative" ? -control.value : control.value;
        else if (control.written > latest.written)
            latest = control;
    }
    return latest.value + axis;
}

bool InputAction::Counts(const InputBinding& binding) const {
    const auto isOn = [&](const std::string& device) { return binding.path.starts_with(device); };
    return binding.Matches(bindingMask) && (devices.empty() || std::ranges::any_of(devices, isOn));
}

InputAction::Report InputAction::Now() const { return {ReadValue(), pressTime, Time().RealNow()}; }

void InputAction::OnControlChanged(const std::string& path) {
    if (std::ranges::none_of(bindings, [&](const InputBinding& b) { return b.path == path && Counts(b); }))
        return;
    // With no interaction each change performs, a return to zero included.
    if (interaction == Interaction::None) {
        pressTime = Time().RealNow();
        return performed.Raise(Now());
    }
    const bool down = glm::length(ReadValue()) >= pressPoint;
    // Only crossing pressPoint goes further: if it is 0.5, going from 0.3 to 0.7 starts a press,
    // and 0.7 to 0.9 does nothing.
    if (std::exchange(pressed, down) == down) return;
    holding = down;
    if (down) pressTime = Time().RealNow();
    // A release still reports the time at which its press began.
    const Report report = Now();
    if (down) started.Raise(report);
    if (interaction == Interaction::PressAndRelease || (interaction == Interaction::ReleaseOnly && !down))
        performed.Raise(report);
    if (!down) canceled.Raise(report);
}

void InputAction::OnFrame() {
    if (!holding || Time().RealNow() - pressTime < holdDuration) return;
    // Cleared so that one press performs once; an early release clears it too, in
    // OnControlChanged.
    holding = false;
    performed.Raise(Now());
}

}  // namespace Engine
