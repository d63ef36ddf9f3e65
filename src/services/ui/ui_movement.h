#pragma once

#include "services/ui/ui_tween_effects.h"

namespace Mossgrove {

/// The base of UI that moves: it knows where it started, and whether it has been clicked.
class UICursorBase : public Component, public PointerHandler {
public:
    float duration = 1;
    bool isRelative = false;       ///< targets are amounts to add
    bool useChildObjects = false;  ///< gives each child a UITweenEffects
    DATA_FIELDS(UICursorBase, (Component), duration, isRelative, useChildObjects)

    bool clicked = false;  ///< flips at every click

    void OnPointerClick() override { clicked = !clicked; }

protected:
    void OnFirstFrame() override;

    Vec2 startPos{0};
};

/// Moves and scalings for bound events to start.
class UIMovement : public UICursorBase {
public:
    float amount = 1;
    Vec2 endValue{1};
    int nLoops = 4;
    DATA_FIELDS(UIMovement, (UICursorBase), amount, endValue, nLoops)

    void MoveTo(SceneObject& transform) const;
    void RevertMoveTo(SceneObject& transform) const;
    void MoveThis() const { MoveTo(Object()); }
    void RevertMoveThis() const { RevertMoveTo(Object()); }
    void Scale(SceneObject& transform) const;
    void ScaleLoop(SceneObject& transform) const;
};

/// Drops its object in from above the screen as the scene starts.
class SmoothMovement : public Component {
public:
    float fadetime = 3;
    float offset = 0;  ///< the wait before it drops, in seconds
    Vec2 _Pos{0};      ///< the anchored position at which it lands
    DATA_FIELDS(SmoothMovement, (Component), fadetime, offset, _Pos)

protected:
    void OnFirstFrame() override { StartRoutine(DropIn()); }

private:
    Routine DropIn();
};

}  // namespace Mossgrove
