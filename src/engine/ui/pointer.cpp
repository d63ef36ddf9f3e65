/*
 * Turns input events into calls on the PointerHandler components of one target object. Handle
 * first lets Move update what is hovered, then Press or Release act on it. A press also remembers
 * the scroll view around the target, and once the pointer has travelled far enough the press
 * becomes a scroll and can no longer click. Members are updated before handlers are called, so a
 * handler sees the new state.
 */
#include "engine/ui/pointer.h"

#include "engine/graphics/screen_items.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

using Kind = InputEvent::Kind;

constexpr float scrollThreshold = 24, pixelsPerNotch = 120;

void Send(const Ref<SceneObject>& target, void (PointerHandler::*event)()) {
    if (!target) return;
    const auto& components = target->Components();
    // The count is fixed first, so a component that a handler adds does not hear this event.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].get();
        auto* handler = dynamic_cast<PointerHandler*>(component);
        if (handler && component->IsLive() && !component->IsDoomed())
            Guarded(component, [&] { (handler->*event)(); });
    }
}

Ref<ScrollView> ScrollViewOver(const Ref<SceneObject>& target) {
    return target ? target->GetInParents<ScrollView>() : nullptr;
}

}  // namespace

Ref<SceneObject> PointerRouter::TargetAt(Vec2 screenPoint) {
    const std::vector<ScreenItem> items = ScreenItems();
    // Goes from the last item to the first, as the later ones are in front.
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        if (item->takesTaps && item->VisibleBounds().Contains(screenPoint)) return item->object;
    return nullptr;
}

void PointerRouter::Handle(const InputEvent& event) {
    // Comes before the index check, because for the wheel the index is the number of notches: 2 of
    // them scroll by -240.
    if (event.kind == Kind::Wheel) {
        if (const Ref<ScrollView> view = ScrollViewOver(TargetAt(lastPoint)))
            view->ScrollBy(-pixelsPerNotch * static_cast<float>(event.index));
        return;
    }
    if (event.index != 0 || event.kind == Kind::KeyDown || event.kind == Kind::KeyUp ||
        event.kind == Kind::Text)
        return;
    // Must precede Press, which takes its target from `hovered`. A finger may land without having
    // moved there first.
    Move(event.position);
    if (event.kind == Kind::FingerDown || event.kind == Kind::MouseDown) Press(event.position);
    if (event.kind == Kind::FingerUp || event.kind == Kind::MouseUp) Release();
    // A lifted finger hovers over nothing. This follows Release, which still needs `hovered` to
    // decide on the click.
    if (event.kind == Kind::FingerUp) Hover(nullptr);
}

void PointerRouter::Hover(const Ref<SceneObject>& target) {
    if (target == hovered) return;
    Send(std::exchange(hovered, target), &PointerHandler::OnPointerExit);
    Send(target, &PointerHandler::OnPointerEnter);
}

void PointerRouter::Press(Vec2 point) {
    selected = pressed = hovered;
    scrolled = ScrollViewOver(pressed);
    scrolling = false;
    pressPoint = point;
    Send(pressed, &PointerHandler::OnPointerDown);
}

void PointerRouter::Move(Vec2 point) {
    if (scrolled && !scrolling && glm::distance(point, pressPoint) > scrollThreshold) {
        scrolling = true;
        // Clearing `pressed` is what rules out the click. The handler still gets its OnPointerUp,
        // now rather than at the lift.
        Send(std::exchange(pressed, nullptr), &PointerHandler::OnPointerUp);
    }
    // Scrolls by the step since the last event, so `lastPoint` may only be updated afterwards. The
    // distance covered before the threshold is not made up for.
    if (scrolled && scrolling) scrolled->ScrollBy(lastPoint.y - point.y);
    lastPoint = point;
    Hover(scrolling ? nullptr : TargetAt(point));
}

void PointerRouter::Release() {
    const Ref<SceneObject> released = std::exchange(pressed, nullptr);
    scrolled = nullptr;
    scrolling = false;
    Send(released, &PointerHandler::OnPointerUp);
    // Sliding off the object before letting go gives an up but no click.
    if (released == hovered) Send(released, &PointerHandler::OnPointerClick);
}

}  // namespace Engine
