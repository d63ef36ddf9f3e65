/*
 * Builds tweens for objects, graphics and plain numbers. A helper such as WorldPosition or TintOf
 * wraps the thing to change in a TweenProperty, which carries every value as a Vec4. Start or
 * Swing then hands it to the current TweenRunner, with the target as owner. Setting changes the
 * real value, while nudging goes to a separate drawn offset where there is one, so that wobbles
 * and value tweens can overlap. The properties hold references, so what they refer to must live as
 * long as the target.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <numbers>

#include "engine/core/random.h"
#include "engine/graphics/graphic.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_state.h"
#include "engine/ui/canvas.h"

namespace Engine::Tweens {
namespace {

constexpr int x = 0, y = 1, alpha = 3;

/// Adds, and drops the rounding dust that there and back would leave.
template <class Vector>
void Nudge(Vector& offset, Vec4 by) {
    offset += Vector(by);
    if (glm::length(offset) < 1e-4f) offset = Vector{0};
}

/// A vector that has no drawn offset of its own is simply moved and moved back.
TweenProperty Plain(const std::function<Vec4()>& get, const std::function<void(Vec4)>& set) {
    // Captures both functions by copy, since the property outlives this call.
    return {get, set, [=](Vec4 by) { set(get() + by); }};
}

/// One component of a property, as a number.
TweenProperty Only(int component, const TweenProperty& whole) {
    // The single number travels in x, and replaces the chosen component of the vector.
    const auto with = [component](Vec4 vector, Vec4 number) {
        vector[component] = number.x;
        return vector;
    };
    // Setting reads the whole vector afresh and changes one component, so MoveX and MoveY can run
    // on one object together. Nudging starts from zeros, so the other components get nothing
    // added.
    return {[=] { return Vec4{whole.get()[component]}; }, [=](Vec4 v) { whole.set(with(whole.get(), v)); },
            [=](Vec4 by) { whole.nudge(with(Vec4{0}, by)); }};
}

// The nudge comes in world units, but the wobble is kept in the parent's space. As it is a
// difference and not a place, the parent's position is cleared first; otherwise even a nudge of 0
// would shift the object by where its parent stands.
TweenProperty WorldPosition(SceneObject& object) {
    const auto nudge = [&object](Vec4 by) {
        Pose outer = object.Parent() ? object.Parent()->WorldPose() : Pose{};
        outer.position = Vec2{0};
        Nudge(object.wobble.position, Vec4{outer.Unapply(by), 0, 0});
    };
    return {[&object] {
                return Vec4{object.Position(), 0, 0};
            },
            [&object](Vec4 v) { object.SetPosition(v); }, nudge};
}

// Setting leaves `wobble` alone, and nudging leaves `value` alone, unless the caller passes the
// same field for both.
TweenProperty Field(Vec2& value, Vec2& wobble) {
    return {[&value] {
                return Vec4{value, 0, 0};
            },
            [&value](Vec4 v) { value = v; }, [&wobble](Vec4 by) { Nudge(wobble, by); }};
}

TweenProperty AnchoredPosition(SceneObject& object) {
    return Field(object.anchoredPosition, object.wobble.position);
}
TweenProperty LocalScale(SceneObject& object) { return Field(object.scale, object.wobble.scale); }

// Wobbles go to the same `wobble.position` that AnchoredPosition uses, so shakes and moves of
// either kind add up.
TweenProperty LocalPosition(SceneObject& object) {
    return {[&object] {
                return Vec4{object.LocalPosition(), 0, 0};
            },
            [&object](Vec4 v) { object.SetLocalPosition(v); }, AnchoredPosition(object).nudge};
}

// Nudges gather in `flash`, so the graphic's own colour stays as it was set.
TweenProperty TintOf(Graphic& graphic) {
    return {[&graphic] { return graphic.color.ToVector(); },
            [&graphic](Vec4 v) { graphic.color = Color::FromVector(v); },
            [&graphic](Vec4 by) { Nudge(graphic.flash, by); }};
}

// Leaves `from` empty, so the first Seek fills it from the property. The ease stays at the default
// of TweenState unless the caller changes it.
Tween Start(const Owner& target, TweenProperty property, TweenValue to, float seconds,
            std::function<Vec4(float)> detour = {}) {
    return Tween(TweenRunner::Current().Add({.target = target,
                                             .property = std::move(property),
                                             .to = to.value,
                                             .seconds = seconds,
                                             .detour = std::move(detour)}));
}

/// Swings to either side of where the property is, less and less.
Tween Swing(SceneObject& object, TweenProperty property, Vec2 strength, float seconds, int vibrato,
            float lag) {
    // Counts half waves, rounded to a whole number so that the sine along x ends at 0. A vibrato
    // of 10 over 0.5 seconds gives 5. The minimum of 2 makes even a short one go to both sides.
    const float swings = std::max(2.0f, std::round(static_cast<float>(vibrato) * seconds));
    const auto detour = [=](float t) {
        const float angle = t * swings * std::numbers::pi_v<float>;
        // The factor 1 - t lets the swing die away. With a lag of 0.4, y runs 1.4 times as fast as
        // x, which makes the path wander; with a lag of 0 both move as one.
        return Vec4{strength * Vec2{std::sin(angle), std::sin(angle * (1 + lag))} * (1 - t), 0, 0};
    };
    // `to` stays 0 and the tween is relative, so its offset is the detour alone. `onlyWobbles`
    // sends that through `nudge`, and Kill takes back whatever is left of it.
    return Tween(TweenRunner::Current().Add({.target = object,
                                             .property = std::move(property),
                                             .seconds = seconds,
                                             .detour = detour,
                                             .onlyWobbles = true,
                                             .relative = true}));
}

// Drawn anew for each shake, so that two of them don't trace the same path.
float RandomLag() { return EffectsRandom().Range(0.2f, 0.6f); }

}  // namespace

Tween Move(SceneObject& object, Vec2 to, float seconds) {
    return Start(object, WorldPosition(object), to, seconds);
}
// Leaves the world y to whatever else moves the object meanwhile.
Tween MoveX(SceneObject& object, float to, float seconds) {
    return Start(object, Only(x, WorldPosition(object)), to, seconds);
}
Tween MoveY(SceneObject& object, float to, float seconds) {
    return Start(object, Only(y, WorldPosition(object)), to, seconds);
}
Tween LocalMove(SceneObject& object, Vec2 to, float seconds) {
    return Start(object, LocalPosition(object), to, seconds);
}
Tween LocalMoveX(SceneObject& object, float to, float seconds) {
    return Start(object, Only(x, LocalPosition(object)), to, seconds);
}
Tween LocalMoveY(SceneObject& object, float to, float seconds) {
    return Start(object, Only(y, LocalPosition(object)), to, seconds);
}
Tween AnchorMove(SceneObject& object, Vec2 to, float seconds) {
    return Start(object, AnchoredPosition(object), to, seconds);
}
Tween AnchorMoveX(SceneObject& object, float to, float seconds) {
    return Start(object, Only(x, AnchoredPosition(object)), to, seconds);
}
Tween AnchorMoveY(SceneObject& object, float to, float seconds) {
    return Start(object, Only(y, AnchoredPosition(object)), to, seconds);
}

Tween AnchorJump(SceneObject& object, Vec2 to, float height, float seconds) {
    // A parabola that is 0 at both ends and peaks halfway: with a height of 80, t = 0.25 gives 60
    // and t = 0.5 gives 80.
    const auto arc = [height](float t) { return Vec4{0, 4 * height * t * (1 - t), 0, 0}; };
    // Apply gives the arc the plain share of time, without the ease. The straight path has to be
    // linear as well, or the two would drift apart and bend the arc.
    return Start(object, AnchoredPosition(object), to, seconds, arc).SetEase(Ease::Linear);
}

Tween Scale(SceneObject& object, Vec2 to, float seconds) {
    return Start(object, LocalScale(object), to, seconds);
}
Tween Scale(SceneObject& object, float to, float seconds) { return Scale(object, Vec2{to}, seconds); }
Tween ScaleX(SceneObject& object, float to, float seconds) {
    return Start(object, Only(x, LocalScale(object)), to, seconds);
}

// Degrees are treated as a plain number and not wrapped, so going from 350 to 10 turns back by
// 340.
Tween Rotate(SceneObject& object, float toDegrees, float seconds) {
    TweenProperty rotation{[&object] { return Vec4{object.rotation}; },
                           [&object](Vec4 v) { object.rotation = v.x; },
                           [&object](Vec4 by) {
                               float& turn = object.wobble.rotation;
                               // Turns below a thousandth of a degree count as rounding dust and
                               // become 0.
                               turn = std::abs(turn + by.x) < 1e-3f ? 0 : turn + by.x;
                           }};
    return Start(object, std::move(rotation), toDegrees, seconds);
}

// The size has no drawn offset here, so the field is passed twice and a nudge changes the size
// itself.
Tween Resize(SceneObject& object, Vec2 to, float seconds) {
    return Start(object, Field(object.size, object.size), to, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) { return Start(graphic, TintOf(graphic), to, seconds); }
// Tweens the alpha component alone, so the red, green and blue can change meanwhile.
Tween Fade(Graphic& graphic, float toAlpha, float seconds) {
    return Start(graphic, Only(alpha, TintOf(graphic)), toAlpha, seconds);
}
Tween Fade(CanvasGroup& group, float toAlpha, float seconds) {
    return Value(group, group.alpha, toAlpha, seconds);
}

Tween ShakePosition(SceneObject& object, Vec2 strength, float seconds, int vibrato) {
    return Swing(object, AnchoredPosition(object), strength, seconds, vibrato, RandomLag());
}

Tween ShakeScale(SceneObject& object, float strength, float seconds, int vibrato) {
    // The strength is from one side to the other; all of it to one side would shrink the object to nothing.
    return Swing(object, LocalScale(object), Vec2{strength / 2}, seconds, vibrato, RandomLag());
}

// Without lag both axes swing together, and the sine starts upwards, so the object grows first. A
// strength of 0.2 over 1 second at vibrato 10 is at 0.19 by t = 0.05.
Tween PunchScale(SceneObject& object, float strength, float seconds, int vibrato) {
    return Swing(object, LocalScale(object), Vec2{strength}, seconds, vibrato, 0);
}

// Keeps a reference to `number`, which must therefore last as long as `target` does.
Tween Value(const Owner& target, float& number, float to, float seconds) {
    return Value(
        target, [&number] { return number; }, [&number](float v) { number = v; }, to, seconds);
}

Tween Value(const Owner& target, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds) {
    return Start(
        target,
        Plain([get = std::move(get)] { return Vec4{get()}; }, [set = std::move(set)](Vec4 v) { set(v.x); }),
        to, seconds);
}

// The runner asks this of nested tweens too. They are only marked here, and the runner drops its
// own on its next Advance.
void KillOf(const Owner& target) {
    TweenRunner::Current().KillIf([&](const TweenState& tween) { return tween.target == target; });
}

// Components own tweens in their own right, such as a Fade on a graphic, so killing those of the
// object is not enough. Child objects are left alone.
void KillAllOn(SceneObject& object) {
    KillOf(object);
    for (const auto& component : object.Components()) KillOf(*component);
}

void KillAll() {
    TweenRunner::Current().KillIf([](const TweenState&) { return true; });
}

}  // namespace Engine::Tweens
