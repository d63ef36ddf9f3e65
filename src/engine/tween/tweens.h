#pragma once

#include "engine/tween/tween.h"

namespace Engine {
class CanvasGroup;
class Graphic;
class SceneObject;
}  // namespace Engine

/// Starts tweens. Each goes from wherever the target is when it begins, to `to`, over `seconds` of game time.
namespace Engine::Tweens {

Tween Move(SceneObject& object, Vec2 to, float seconds);
Tween MoveX(SceneObject& object, float to, float seconds);
Tween MoveY(SceneObject& object, float to, float seconds);
Tween LocalMove(SceneObject& object, Vec2 to, float seconds);
Tween LocalMoveX(SceneObject& object, float to, float seconds);
Tween LocalMoveY(SceneObject& object, float to, float seconds);
Tween AnchorMove(SceneObject& object, Vec2 to, float seconds);
Tween AnchorMoveX(SceneObject& object, float to, float seconds);
Tween AnchorMoveY(SceneObject& object, float to, float seconds);
/// To an anchored position, in one arc of that height.
Tween AnchorJump(SceneObject& object, Vec2 to, float height, float seconds);
Tween Scale(SceneObject& object, Vec2 to, float seconds);
Tween Scale(SceneObject& object, float to, float seconds);
Tween ScaleX(SceneObject& object, float to, float seconds);
/// Turns by the full difference, more than once round if need be.
Tween Rotate(SceneObject& object, float toDegrees, float seconds);
Tween Resize(SceneObject& object, Vec2 to, float seconds);

Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fade(Graphic& graphic, float toAlpha, float seconds);
Tween Fade(CanvasGroup& group, float toAlpha, float seconds);

/// These die away, and only wobble. `vibrato` is the number of swings a second.
Tween ShakePosition(SceneObject& object, Vec2 strength, float seconds, int vibrato = 10);
Tween ShakeScale(SceneObject& object, float strength, float seconds, int vibrato = 10);
Tween PunchScale(SceneObject& object, float strength, float seconds, int vibrato = 10);

/// Any number that belongs to `target`: `Tweens::Value(image, image.overlay, 0, 0.55f)`.
Tween Value(const Owner& target, float& number, float to, float seconds);
Tween Value(const Owner& target, std::function<float()> get, std::function<void(float)> set, float to,
            float seconds);

/// Kills the tweens of one object or component, those inside sequences too.
void KillOf(const Owner& target);
/// Kills the tweens of an object and of its components.
void KillAllOn(SceneObject& object);
void KillAll();

}  // namespace Engine::Tweens
