#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Drags a camera rig so that the map follows the finger. A touch that lands on the screen's own UI is no
/// drag.
class CameraMovement : public Component {
public:
    /// The rig stays left of x and below y, and above half of y under 0.
    Vec2 boxLimit{0};
    bool canMove = true;
    DATA_FIELDS(CameraMovement, (Component), boxLimit, canMove)

    bool moving = false;
    Vec2 startPosition{0}, endPos{0};  ///< where in the world the latest touch began and ended
    float panTimer = 0;  ///< how long the finger has been down; it stops counting at about a second

    void StartPan(Vec2 position, float time);
    void EndPan(Vec2 position, float time);
    void CanMoveBool(bool value) { canMove = value; }

    Vec2 GetBoxLimit() const { return boxLimit; }
    void SetBoxLimit(float x, float y) { boxLimit = {x, y}; }
    void AddBoxLimit(float x, float y = 0) { boxLimit += Vec2{x, y}; }
    bool IsMoving() const { return moving; }
    float PanDuration() const { return panTimer; }
    /// Whether the latest touch has travelled or become a pinch, however briefly. It holds until the next
    /// one.
    bool WasGesture() const { return wasGesture; }

protected:
    void OnEnable() override;

private:
    Routine Pan();
    void NoteFingerAt(Vec2 position);

    RoutineHandle panRoutine;
    Vec2 startScreenPoint{0};
    bool wasGesture = false;
};

/// Zooms a rig's back camera with two fingers, while the rig may be moved.
class CameraZoom : public Component {
public:
    float zoomInMax = 1, zoomOutMax = 25;  ///< the smallest and the largest orthographic size
    /// A pinch by itself moves the size by a few hundredths. This adds a zoom in proportion: at 1, spreading
    /// the fingers by a hundredth of half the screen's height takes another hundredth off the size.
    float spreadGain = 0;
    DATA_FIELDS(CameraZoom, (Component), zoomInMax, zoomOutMax, spreadGain)

    void StartZoom();
    void EndZoom() const { zoomRoutine.Stop(); }
    /// Takes `increment` off the orthographic size, and returns the new size.
    float Zoom(float increment) const;

protected:
    void OnFirstFrame() override;

private:
    Routine Zooming();

    RoutineHandle zoomRoutine;
};

}  // namespace Mossgrove
