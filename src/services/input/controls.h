#pragma once

#include "services/game.h"

namespace Mossgrove {

/// A named group of input actions that are switched on and off together.
class ActionMap {
public:
    ActionMap(const ActionMap&) = delete;
    ActionMap& operator=(const ActionMap&) = delete;

    ActionMap& Get() { return *this; }
    void Enable();
    void Disable();
    bool enabled() const;

    const std::string name;
    std::deque<InputAction> actions;

protected:
    explicit ActionMap(std::string name) : name(std::move(name)) {}
    ~ActionMap() = default;

    InputAction& Add(std::string actionName, std::vector<InputBinding> bindings,
                     Interaction interaction = Interaction::None);

    /// Sends every report of each action, in order, to its handler on `target`, in place of the last target.
    template <class Callbacks, class... Handlers>
    void Forward(const Ref<Callbacks>& target, Handlers... handlers) {
        registration.emplace();
        auto action = actions.begin();
        for (const auto handler : {handlers...}) {
            for (auto* report : {&action->started, &action->performed, &action->canceled})
                report->Subscribe(*registration, [target, handler](const InputAction::Report& what) {
                    if (target) std::invoke(handler, *target, what);
                });
            ++action;
        }
    }

private:
    std::optional<Tracked> registration;
};

/// The game's input actions. The left mouse button stands for the first finger, the right one for the second.
class Controls {
public:
    using Report = InputAction::Report;

    struct IMovementActions {
        virtual ~IMovementActions() = default;
        virtual void OnMove(const Report& report) = 0;
    };

    struct IHoldActions {
        virtual ~IHoldActions() = default;
        virtual void OnTouchContact(const Report& report) = 0;
        virtual void OnTouchPosition(const Report& report) = 0;
    };

    struct ITouchActions {
        virtual ~ITouchActions() = default;
        virtual void OnTouchContact(const Report& report) = 0;
        virtual void OnTouchPosition(const Report& report) = 0;
        virtual void OnTouchDelta(const Report& report) = 0;
        virtual void OnFirstTouchContact(const Report& report) = 0;
        virtual void OnSecondTouchContact(const Report& report) = 0;
        virtual void OnSecondTouchPosition(const Report& report) = 0;
    };

    struct MovementActions : ActionMap {
        MovementActions();
        void SetCallbacks(const Ref<IMovementActions>& target);
        InputAction& Move;
    };

    struct TouchActions : ActionMap {
        TouchActions();
        void SetCallbacks(const Ref<ITouchActions>& target);
        InputAction &TouchContact, &TouchPosition, &TouchDelta;
        InputAction &FirstTouchContact, &SecondTouchContact, &SecondTouchPosition;
    };

    struct HoldActions : ActionMap {
        HoldActions();
        void SetCallbacks(const Ref<IHoldActions>& target);
        InputAction &TouchContact, &TouchPosition;
    };

    /// A way to play, and the group of the bindings that belong to it.
    struct Scheme {
        std::string_view name, bindingGroup;
    };
    static constexpr Scheme MovementControlsScheme{"MovementControls", "MovementControls"};
    static constexpr Scheme SwipingControlsScheme{"SwipingControls", "SwipingControls"};
    static constexpr std::array controlSchemes{MovementControlsScheme, SwipingControlsScheme};

    MovementActions Movement;
    TouchActions Touch;
    HoldActions Hold;

    void Enable();
    void Disable();
    /// Leaves every action unbound and without listeners, for good.
    void Dispose();

    /// Only the bindings that match the mask, on the devices listed, count. Empty ones let all through.
    const InputBinding& bindingMask() const { return Movement.Move.bindingMask; }
    void SetBindingMask(const InputBinding& mask);
    const std::vector<std::string>& devices() const { return Movement.Move.devices; }
    void SetDevices(const std::vector<std::string>& names);

    std::vector<Ref<InputAction>> Actions();
    std::vector<InputBinding> bindings();
    bool Contains(const InputAction& action);
    /// By "Action" or "Map/Action".
    Ref<InputAction> FindAction(std::string_view name, bool throwIfNotFound = false);
    /// The first binding that matches: its index in its action, and that action. -1 and empty without one.
    std::pair<int, Ref<InputAction>> FindBinding(const InputBinding& mask);

private:
    std::array<ActionMap*, 3> Maps() { return {&Movement, &Touch, &Hold}; }
};

}  // namespace Mossgrove
