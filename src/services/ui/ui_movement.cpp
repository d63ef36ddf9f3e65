/*
 * Starts tweens on the objects passed in, with targets and durations taken from members;
 * SmoothMovement instead drops its own object in from above.
 */
#include "services/ui/ui_movement.h"

namespace Mossgrove {

void UICursorBase::OnFirstFrame() {
    startPos = Object().anchoredPosition;
    if (!useChildObjects) return;
    // Only the children present on the first frame get one.
    for (const Ref<SceneObject>& child : Object().Children()) child->Add<UITweenEffects>();
}

void UIMovement::MoveTo(SceneObject& transform) const {
    UITweenEffects::Move(transform, endValue, duration).Relative(isRelative);
}

void UIMovement::RevertMoveTo(SceneObject& transform) const {
    UITweenEffects::Move(transform, startPos, duration).Relative(isRelative);
}

void UIMovement::Scale(SceneObject& transform) const {
    UITweenEffects::ScaleTween(transform, amount, duration).Relative(isRelative);
}

void UIMovement::ScaleLoop(SceneObject& transform) const {
    UITweenEffects::ScaleTweenYoyo(transform, amount, duration, nLoops).Relative(isRelative);
}

Routine SmoothMovement::DropIn() {
    constexpr Vec2 aboveTheScreen{0, 2500};
    // Lifted before the wait, so that it stays out of place until the offset has passed. It then
    // lands on _Pos, whatever spot it was lifted from.
    Object().SetPosition(Object().Position() + aboveTheScreen);
    co_await Seconds(offset);
    co_await Tweens::AnchorMove(Object(), _Pos, fadetime).SetEase(Ease::OutQuint).RealTime();
}

}  // namespace Mossgrove
