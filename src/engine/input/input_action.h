#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Engine {

/// When an action reports.
enum class Interaction {
    None,             ///< performed at every change
    PressAndRelease,  ///< started and performed at the press; performed and canceled at the release
    ReleaseOnly,      ///< started at the press; performed and canceled at the release
    Hold,             ///< started at the press, performed after `holdDuration`, canceled at the release
};
DATA_ENUM(Interaction, None, PressAndRelease, ReleaseOnly, Hold)

struct InputBinding {
    std::string path;    ///< a control of InputDevices
    std::string groups;  ///< the control scheme that it belongs to, if any
    std::string part;    ///< "negative" or "positive", for the two halves of an axis
    DATA_FIELDS(InputBinding, (), path, groups, part)

    /// Whether this agrees with every field that `mask` sets.
    bool Matches(const InputBinding& mask) const;
};

/// Reports the changes of its bound controls while it is enabled. It may be a data field.
class InputAction : public Tracked {
public:
    struct Report {
        Vec2 value{0};
        double startTime = 0, time = 0;  ///< real time, of the press and of this report
    };

    std::string name;
    Interaction interaction = Interaction::None;
    float pressPoint = 0.5f, holdDuration = 0.4f;
    std::vector<InputBinding> bindings;
    DATA_FIELDS(InputAction, (), name, interaction, pressPoint, holdDuration, bindings)

    /// Only the bindings that match it count.
    InputBinding bindingMask;
    /// The devices that count, such as "<Mouse>"; all when empty.
    std::vector<std::string> devices;
    Event<Report> started, performed, canceled;

    void Enable();
    /// A press that is under way is forgotten without a report.
    void Disable();
    bool IsEnabled() const { return enabled; }
    /// The value of the bound control that changed last; zero while disabled.
    Vec2 ReadValue() const;
    std::string Path() const override { return name; }

private:
    bool Counts(const InputBinding& binding) const;
    void OnControlChanged(const std::string& path);
    void OnFrame();
    Report Now() const;

    bool enabled = false, pressed = false, holding = false;
    double pressTime = 0;
};

}  // namespace Engine
