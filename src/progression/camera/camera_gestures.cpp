/*
 * Pans a camera rig with one finger and zooms its first camera with two. Touch events start and
 * stop a pan routine, which moves the rig once a frame; the second finger's contact does the same
 * for a zoom routine. Both obey canMove, the pan on every frame and the zoom only as it starts.
 * Each touch is also judged a tap or a gesture, by its travel in pixels and the number of fingers.
 */
#include "progression/camera/camera_gestures.h"

#include "progression/camera/camera_selection.h"
#include "services/input/input_manager.h"

namespace Mossgrove {
namespace {

constexpr float leftLimit = -0.75f, depthStep = -40;
constexpr float tapSlopPixels = 24;
constexpr float zoomPerUnit = 0.05f;

bool IsOnScreenUI(Vec2 screenPoint) {
    const Ref<SceneObject> target = PointerRouter::TargetAt(screenPoint);
    const Ref<Canvas> canvas = target ? target->GetInParents<Canvas>() : nullptr;
    // A canvas that stands in the world is part of the map, so a drag may start on it.
    return canvas && !canvas->inWorld;
}

float FingerDistance() {
    InputManager& input = *InputManager::Instance();
    return glm::distance(input.PrimaryPosition(), input.SecondaryPosition());
}

}  // namespace

void CameraMovement::OnEnable() {
    InputManager& input = *InputManager::Instance();
    input.OnStartTouch.Subscribe(WhileEnabled(), std::bind_front(&CameraMovement::StartPan, this));
    input.OnEndTouch.Subscribe(WhileEnabled(), std::bind_front(&CameraMovement::EndPan, this));
}

void CameraMovement::StartPan(Vec2 position, float /*time*/) {
    panRoutine.Stop();
    startPosition = position;
    // Kept in pixels because the pan moves the camera along with the finger, which leaves hardly
    // any travel to measure in the world.
    startScreenPoint = Camera::Main()->WorldToScreen(position);
    wasGesture = false;
    if (!IsOnScreenUI(startScreenPoint)) panRoutine = StartRoutine(Pan());
}

void CameraMovement::EndPan(Vec2 position, float /*time*/) {
    panRoutine.Stop();
    // A quick touch can end before the pan routine has seen its last position, so the release is
    // measured too.
    NoteFingerAt(position);
    endPos = position;
    moving = false;
    panTimer = 0;
}

void CameraMovement::NoteFingerAt(Vec2 position) {
    const float travelled = glm::distance(Camera::Main()->WorldToScreen(position), startScreenPoint);
    // Once set, it stays set until the next touch, even if the finger comes back to where it
    // began.
    wasGesture |= travelled > tapSlopPixels || InputManager::TouchCount() > 1;
}

Routine CameraMovement::Pan() {
    // When canMove goes off the routine ends, and turning it on again does not revive it: that
    // takes a new touch.
    while (canMove) {
        moving = true;
        panTimer = std::clamp(panTimer, 0.0f, 1.0f) + Time().Delta();
        const Vec2 finger = InputManager::Instance()->PrimaryPosition();
        NoteFingerAt(finger);

        SceneObject& rig = Object();
        // A drag takes over from a glide that is under way.
        if (wasGesture) Tweens::KillOf(rig);
        // Moves the rig against the finger. In an unrotated rig, a touch that began at x 3 and is
        // now at x 4 shifts it by -1, which brings the touched point back under the finger.
        const Vec2 wanted = rig.Position() + Rotated(startPosition - finger, rig.WorldPose().rotation);
        // With a boxLimit of (20, 10), x stays within -0.75 to 20 and y within -5 to 10. The
        // limits must not be negative enough to cross the lower bounds.
        rig.SetPosition(glm::clamp(wanted, Vec2{leftLimit, -0.5f * boxLimit.y}, boxLimit));
        rig.depth = rig.depth + depthStep < 0 ? 0 : depthStep;
        co_await NextFrame();
    }
}

void CameraZoom::OnFirstFrame() {
    InputAction& contact = InputManager::Instance()->GetControls().SecondTouchContact;
    contact.started.Subscribe(this, [this](const Controls::Report&) { StartZoom(); });
    contact.canceled.Subscribe(this, [this](const Controls::Report&) { EndZoom(); });
}

void CameraZoom::StartZoom() {
    Log::Info("{}", InputManager::TouchCount());
    // Ends an earlier zoom first, so that two routines never work on the size together.
    EndZoom();
    if (const auto movement = Object().Get<CameraMovement>(); !movement || movement->canMove)
        zoomRoutine = StartRoutine(Zooming());
}

Routine CameraZoom::Zooming() {
    float previousDistance = 0;
    // Unlike their distance in the world, the fingers' spread on the screen does not change with the zoom.
    float previousSpread = FingerDistance() / Camera::Main()->orthographicSize;
    // Has no end of its own and relies on EndZoom to stop it.
    for (;;) {
        const float distance = FingerDistance(), size = Camera::Main()->orthographicSize;
        const float spread = distance / size;
        // The second term scales with the size. With a gain of 1 and a size of 10, a spread that
        // grows from 0.50 to 0.51 takes off 0.1, a hundredth of the size.
        Zoom((distance - std::exchange(previousDistance, distance)) * zoomPerUnit +
             (spread - std::exchange(previousSpread, spread)) * size * spreadGain);
        co_await NextFrame();
    }
}

float CameraZoom::Zoom(float increment) const {
    // A reference, so the clamped value is written straight to the camera. It is the first
    // child's, whichever camera is live.
    float& size = Object().Get<CameraSelection>()->PeekBack()->orthographicSize;
    size = std::clamp(size - increment, zoomInMax, zoomOutMax);
    return size;
}

}  // namespace Mossgrove
