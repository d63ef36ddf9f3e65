#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Ready-made tweens for the UI. It remembers its last slide or own scaling, so that it can be played
/// backwards.
class UITweenEffects : public Component {
public:
    Ref<SceneObject> _rectTransform;  ///< what MoveAnchorTween() moves
    Vec2 posToMove{0};                ///< where a slide goes to or comes from
    bool OnStart = false;             ///< whether to raise `DoOnStart` on the first frame, under a canvas
    float scaleToScale = 1;
    Event<> DoOnStart;
    DATA_FIELDS(UITweenEffects, (Component), _rectTransform, posToMove, OnStart, scaleToScale, DoOnStart)

    /// Where a slide comes to rest: wherever this component's own object is now.
    Vec2 startPos() const { return Object().LocalPosition(); }

    // Slides run on real time. All but MoveAnchor become the current tween.

    /// Out to `posToMove`, in 1.5 s.
    Tween MoveAnchorTween(SceneObject& _rectToMove);
    Tween MoveAnchorTween();
    /// In from `posToMove` to startPos(), in 2 s.
    Tween StartMoveAnchorTween(SceneObject& _rectToMove) {
        return MakeCurrent(MoveAnchor(_rectToMove).Keep());
    }
    Tween MoveAnchor(SceneObject& rectTransform) const;

    /// Scales its own object to `scaleToScale`, as the current tween.
    Tween ScaleAnchorTween();
    void ScaleAnchorTweenWithDelay(float delay) { StartRoutine(ScaleAfter(delay)); }

    void RevertCurrentTween() const { currentTween.PlayBackwards(); }
    Tween GetCurrentTween() const { return currentTween; }

    static Tween Move(CanvasGroup& canvasGroup, Vec2 endValue, float duration) {
        return Tweens::LocalMove(canvasGroup.Object(), endValue, duration);
    }
    static Tween Move(SceneObject& rectTransform, Vec2 endValue, float duration) {
        return Tweens::AnchorMove(rectTransform, endValue, duration);
    }
    /// `amount` is one number or a Vec2.
    static Tween ScaleTween(SceneObject& rectTransform, auto amount, float duration) {
        return Tweens::Scale(rectTransform, amount, duration);
    }
    static Tween ScaleTweenYoyo(SceneObject& rectTransform, float amount, float duration, int loops) {
        return ScaleTween(rectTransform, amount, duration).Loops(loops);
    }
    /// `target` is a CanvasGroup or a Graphic.
    static Tween Fade(auto& target, float endValue, float duration) {
        return Tweens::Fade(target, endValue, duration);
    }
    static Tween FadeYoyo(auto& target, float endValue, float duration, int loops) {
        return Fade(target, endValue, duration).Loops(loops);
    }
    static Tween ChangeColor(Graphic& graphic, Color endColor, float duration) {
        return Tweens::Tint(graphic, endColor, duration);
    }
    static Tween ChangeColorYoyo(Graphic& graphic, Color endColor, float duration, int loops) {
        return ChangeColor(graphic, endColor, duration).Loops(loops);
    }
    /// With no colour named, there is nothing to change.
    static void ChangeColor() {}

    template <class T>
    bool HasComponent() const {
        return bool(Object().Get<T>());
    }

protected:
    void OnFirstFrame() override;

private:
    Tween SlideOut(SceneObject& rectTransform) const;
    Tween MakeCurrent(const Tween& tween);
    Routine ScaleAfter(float delay);

    Tween currentTween;
};

}  // namespace Mossgrove
