/*
 * Maps between world and screen and moves a camera among the virtual ones. Virtual cameras enter a
 * shared list when created; each late update, Camera copies the position and size of the live one
 * with the highest priority, blending after a change.
 */
#include "engine/graphics/camera.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_set.h"
#include "engine/tween/ease.h"

namespace Engine {
namespace {

/// Kept apart from the scenes' own list, which the camera would otherwise search every frame.
PerLaunch<std::vector<Ref<VirtualCamera>>> virtualCameras;

}  // namespace

void VirtualCamera::OnCreate() {
    std::erase(*virtualCameras, nullptr);
    virtualCameras->emplace_back(this);
}

Ref<Camera> Camera::Main() { return Scenes().FindWithTag<Camera>("MainCamera"); }

float Camera::Zoom() const { return Object().DrawnPose().scale.y; }

Pose Camera::WorldToScreenPose() const {
    // Screen points grow downwards, hence the -1. A height of 1080, a size of 5 and no zoom give
    // 1080 / 10 = 108 points a unit.
    const Vec2 scale = Vec2{1, -1} * (Zoom() * Screen::size.y / (2 * orthographicSize));
    return {Screen::bounds.Centre() - Object().DrawnPose().position * scale, 0, scale};
}

Rect Camera::View() const { return {ScreenToWorld({0, Screen::size.y}), ScreenToWorld({Screen::size.x, 0})}; }

void Camera::OnLateUpdate() {
    Ref<VirtualCamera> best;
    for (const Ref<VirtualCamera>& candidate : *virtualCameras)
        if (candidate && candidate->IsLive() && (!best || candidate->priority > best->priority))
            best = candidate;
    if (!best) return;
    if (followed && followed != best) {
        // Blends from where the camera stands now, so a change during a blend does not jump.
        blendStart = {Object().Position(), orthographicSize};
        blendLeft = blendSeconds;
    }
    followed = best;
    blendLeft = std::max(0.0f, blendLeft - Time().Delta());

    Vec3 view{best->Object().Position(), best->orthographicSize};
    // The weight of the start falls from 1 to 0.
    if (blendLeft > 0) view = glm::mix(view, blendStart, Eased(Ease::InOutQuad, blendLeft / blendSeconds));
    Object().SetPosition(view);
    orthographicSize = view.z;
}

void PixelPerfectCamera::OnLateUpdate() {
    if (const Ref<Camera> camera = Object().Get<Camera>(); camera && refResolutionY > 0)
        camera->orthographicSize = static_cast<float>(refResolutionY) / static_cast<float>(2 * pixelsPerUnit);
}

}  // namespace Engine
