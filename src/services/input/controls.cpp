/*
 * Builds three maps of input actions with their bindings and offers operations over all of them.
 * Each map's constructor adds its actions and keeps references to them, and SetCallbacks later
 * pairs handlers with those actions purely by position. The operations on Controls walk the maps
 * in the order Movement, Touch, Hold, which also settles which match a search finds first.
 */
#include "services/input/controls.h"

namespace Mossgrove {
namespace {

constexpr const char* touchPress = "<Touchscreen>/primaryTouch/press";
constexpr const char* leftButton = "<Mouse>/leftButton";
constexpr const char* mousePosition = "<Mouse>/position";

// The part names the side of a two-way action that a binding drives, as with the "negative" and
// "positive" keys of Move. Bindings written without this helper carry no scheme's group.
InputBinding InScheme(const Controls::Scheme& scheme, std::string path, std::string part = {}) {
    return {std::move(path), std::string(scheme.bindingGroup), std::move(part)};
}

InputBinding Swiping(std::string path) { return InScheme(Controls::SwipingControlsScheme, std::move(path)); }

}  // namespace

void ActionMap::Enable() { std::ranges::for_each(actions, &InputAction::Enable); }

void ActionMap::Disable() { std::ranges::for_each(actions, &InputAction::Disable); }

// One enabled action is enough, so true does not mean that the whole map is on.
bool ActionMap::enabled() const { return std::ranges::any_of(actions, &InputAction::IsEnabled); }

InputAction& ActionMap::Add(std::string actionName, std::vector<InputBinding> bindings,
                            Interaction interaction) {
    // The maps hold references to what this returns. They survive later additions because a deque
    // does not move its elements when it grows at the end; a vector would.
    InputAction& action = actions.emplace_back();
    action.name = std::move(actionName);
    action.bindings = std::move(bindings);
    action.interaction = interaction;
    return action;
}

Controls::MovementActions::MovementActions()
    : ActionMap("Movement"),
      Move(Add("Move", {InScheme(MovementControlsScheme, "<Keyboard>/a", "negative"),
                        InScheme(MovementControlsScheme, "<Keyboard>/d", "positive")})) {}

// Members are initialised in the order of their declaration, so that order, and not the one
// written here, fixes each action's place in the deque. SetCallbacks depends on it.
Controls::TouchActions::TouchActions()
    : ActionMap("Touch"),
      TouchContact(
          Add("TouchContact", {Swiping(touchPress), Swiping(leftButton)}, Interaction::PressAndRelease)),
      TouchPosition(
          Add("TouchPosition", {Swiping("<Touchscreen>/primaryTouch/position"), Swiping(mousePosition)})),
      TouchDelta(Add("TouchDelta", {{"<Touchscreen>/primaryTouch/delta"}, {"<Mouse>/delta"}})),
      FirstTouchContact(Add("FirstTouchContact", {{"<Touchscreen>/touch0/press"}})),
      SecondTouchContact(Add("SecondTouchContact", {{"<Touchscreen>/touch1/press"}, {"<Mouse>/rightButton"}},
                             Interaction::ReleaseOnly)),
      SecondTouchPosition(Add("SecondTouchPosition", {{"<Touchscreen>/touch1/position"}, {mousePosition}})) {
    TouchContact.pressPoint = 0.1f;
}

Controls::HoldActions::HoldActions()
    : ActionMap("Hold"),
      TouchContact(Add("TouchContact", {{touchPress}, {leftButton}}, Interaction::Hold)),
      TouchPosition(Add("TouchPosition", {{touchPress}, {mousePosition}})) {
    TouchContact.holdDuration = 0.1f;
}

void Controls::MovementActions::SetCallbacks(const Ref<IMovementActions>& target) {
    Forward(target, &IMovementActions::OnMove);
}

void Controls::TouchActions::SetCallbacks(const Ref<ITouchActions>& target) {
    // The handlers must follow the order in which the actions were added, with no more handlers
    // than actions, because Forward steps through both together. A swapped pair would compile and
    // send reports to the wrong handler.
    Forward(target, &ITouchActions::OnTouchContact, &ITouchActions::OnTouchPosition,
            &ITouchActions::OnTouchDelta, &ITouchActions::OnFirstTouchContact,
            &ITouchActions::OnSecondTouchContact, &ITouchActions::OnSecondTouchPosition);
}

void Controls::HoldActions::SetCallbacks(const Ref<IHoldActions>& target) {
    Forward(target, &IHoldActions::OnTouchContact, &IHoldActions::OnTouchPosition);
}

void Controls::Enable() { std::ranges::for_each(Maps(), &ActionMap::Enable); }

void Controls::Disable() { std::ranges::for_each(Maps(), &ActionMap::Disable); }

void Controls::Dispose() {
    Disable();
    for (const auto& action : Actions()) {
        action->bindings.clear();
        // This also drops listeners that subscribed to an action directly, as InputManager does,
        // and not just those from SetCallbacks. The actions themselves stay, so references to them
        // remain valid.
        for (auto* report : {&action->started, &action->performed, &action->canceled}) report->Clear();
    }
}

void Controls::SetBindingMask(const InputBinding& mask) {
    // Every action gets the same mask, which lets bindingMask() read it back from Move alone.
    // SetDevices and devices() work the same way.
    for (const auto& action : Actions()) action->bindingMask = mask;
}

void Controls::SetDevices(const std::vector<std::string>& names) {
    for (const auto& action : Actions()) action->devices = names;
}

std::vector<Ref<InputAction>> Controls::Actions() {
    std::vector<Ref<InputAction>> all;
    for (ActionMap* map : Maps()) all.insert(all.end(), map->actions.begin(), map->actions.end());
    return all;
}

std::vector<InputBinding> Controls::bindings() {
    std::vector<InputBinding> all;
    // These are copies, so changing them leaves the actions as they were.
    for (const auto& action : Actions()) std::ranges::copy(action->bindings, std::back_inserter(all));
    return all;
}

bool Controls::Contains(const InputAction& action) {
    // Compares addresses, so an action of the same name in another Controls does not count.
    return std::ranges::any_of(Actions(), [&](const auto& own) { return own.Get() == &action; });
}

Ref<InputAction> Controls::FindAction(std::string_view name, bool throwIfNotFound) {
    for (ActionMap* map : Maps())
        for (InputAction& action : map->actions)
            if (name == action.name || name == map->name + "/" + action.name) return action;
    if (throwIfNotFound) throw std::invalid_argument(fmt::format("no input action \"{}\"", name));
    return nullptr;
}

std::pair<int, Ref<InputAction>> Controls::FindBinding(const InputBinding& mask) {
    for (const auto& action : Actions())
        for (size_t i = 0; i < action->bindings.size(); ++i)
            if (action->bindings[i].Matches(mask)) return {static_cast<int>(i), action};
    return {-1, nullptr};
}

}  // namespace Mossgrove
