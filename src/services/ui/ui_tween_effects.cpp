/*
 * Builds the slides and scalings that UI objects ask for, and passes those that can be reverted
 * through MakeCurrent, which holds a single tween at a time. The plain slide in from MoveAnchor
 * goes straight to its caller instead.
 */
#include "services/ui/ui_tween_effects.h"

namespace Mossgrove {
namespace {

constexpr float slideInSeconds = 2, slideOutSeconds = 1.5f, scaleSeconds = 1.5f;

}  // namespace

void UITweenEffects::OnFirstFrame() {
    if (OnStart && Object().GetInParents<Canvas>()) DoOnStart.Raise();
}

Tween UITweenEffects::MoveAnchorTween(SceneObject& _rectToMove) {
    return MakeCurrent(SlideOut(_rectToMove).Keep());
}

Tween UITweenEffects::MoveAnchorTween() {
    _rectTransform->SetLocalPosition(posToMove);
    return MakeCurrent(SlideOut(*_rectTransform));
}

Tween UITweenEffects::SlideOut(SceneObject& rectTransform) const {
    return Move(rectTransform, posToMove, slideOutSeconds).SetEase(Ease::OutQuint).RealTime();
}

Tween UITweenEffects::MoveAnchor(SceneObject& rectTransform) const {
    // The end point is read as the tween is built, and from this component's own object even when
    // another one slides.
    return Move(rectTransform, startPos(), slideInSeconds).From(posToMove).SetEase(Ease::InQuint).RealTime();
}

Tween UITweenEffects::ScaleAnchorTween() {
    return MakeCurrent(ScaleTween(Object(), scaleToScale, scaleSeconds));
}

// Until the delay is over the previous tween stays current, so a revert in the meantime plays that
// one.
Routine UITweenEffects::ScaleAfter(float delay) {
    co_await Seconds(delay);
    ScaleAnchorTween();
}

// A tween still under way is allowed to finish, so starting another does not stop it halfway.
Tween UITweenEffects::MakeCurrent(const Tween& tween) {
    // Nobody can play the one before backwards any more, so it need not be kept.
    if (currentTween.IsPlaying())
        currentTween.Keep(false);
    else
        currentTween.Kill();
    currentTween = tween;
    return tween;
}

}  // namespace Mossgrove
