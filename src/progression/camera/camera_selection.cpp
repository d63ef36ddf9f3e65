/*
 * Picks one camera of a rig by priority, moves the cameras or the rig, and keeps the view and a
 * background in step with the choice. The order of the rig's children decides which camera is
 * first and which is last. Selecting one raises an event, on which the background measures the
 * screen's width again. The confiner works after the frame's updates and corrects the rig's
 * position from what the live camera would see.
 */
#include "progression/camera/camera_selection.h"

#include "progression/camera/camera_gestures.h"
#include "services/utils/utils.h"

namespace Mossgrove {
namespace {

constexpr int livePriority = 90;
constexpr float glideSeconds = 0.5f;

// Cells are centred on whole numbers from 0, hence the half taken off: a grid of 5 by 4 has its
// middle at (2, 1.5).
Vec2 MiddleOf(Vec2 gridSize) { return gridSize * 0.5f - 0.5f; }

void GlideWithinRig(const VirtualCamera& camera, Vec2 to) {
    Tweens::LocalMove(camera.Object(), to, glideSeconds).SetEase(Ease::InOutQuad);
}

}  // namespace

void CameraSelection::OnCreate() {
    for (const Ref<SceneObject>& child : Object().Children())
        if (const auto camera = child->Get<VirtualCamera>()) virtualCameras.push_back(camera);
    // Goes through Cameras, so a rig without any fails here and not at a later call.
    SelectCamera(Cameras().front());
    camMove = Object().Get<CameraMovement>();
}

const std::vector<Ref<VirtualCamera>>& CameraSelection::Cameras() const {
    if (virtualCameras.empty())
        throw std::logic_error(
            fmt::format("the camera rig {} has no child with a virtual camera", Object().name));
    return virtualCameras;
}

void CameraSelection::SelectCamera(const Ref<VirtualCamera>& camera) {
    // Drops all the others to 0 first, so that just one camera holds the live priority. The event
    // comes last, when CurrentCamera already gives the new one.
    for (const Ref<VirtualCamera>& other : virtualCameras) other->priority = 0;
    selectedCamera = camera;
    camera->priority = livePriority;
    OnCameraSelected.Raise();
}

void CameraSelection::SelectCameraAt(int index) {
    if (index >= 0 && index < std::ssize(virtualCameras)) SelectCamera(virtualCameras[index]);
}

void CameraSelection::CenterCameraAtPos(Vec2 pos) const { GlideWithinRig(*selectedCamera, MiddleOf(pos)); }

void CameraSelection::CenterCameraAtPos(IVec2 pos) const {
    selectedCamera->Object().SetPosition(MiddleOf(pos));
}

void CameraSelection::CenterAllCamerasAtPos(Vec2 pos) const {
    Tweens::Move(Object(), pos, glideSeconds).SetEase(Ease::InOutQuad);
}

void CameraSelection::CenterAllCamerasAtPos(const SceneObject& target) const {
    for (const Ref<VirtualCamera>& camera : virtualCameras) GlideWithinRig(*camera, target.Position());
}

void CameraConfiner::OnLateUpdate() {
    const VirtualCamera& camera = *Object().Get<CameraSelection>()->CurrentCamera();
    const Rect bounds = picture->WorldPose().Bounds(picture->LocalRect());
    // The orthographic size is half the view's height: a size of 5 at an aspect of 1.6 sees 8 to
    // each side and 5 up and down.
    const Vec2 halfView = camera.orthographicSize * Vec2{VirtualCamera::Aspect(), 1};
    const Vec2 centre = camera.Object().Position();
    // A picture smaller than the view would put the lower bound above the upper one, which the
    // clamp does not allow.
    const Vec2 allowed = glm::clamp(centre, bounds.min + halfView, bounds.max - halfView);
    // Shifts the rig by the excess and leaves the camera's place within it alone. A centre at x 12
    // where 10 is allowed moves the rig by -2.
    if (allowed != centre) Object().SetPosition(Object().Position() + allowed - centre);
}

void BackgroundCameraFollow::OnEnable() {
    mainCamera->OnCameraSelected.Subscribe(WhileEnabled(), [this] { Measure(); });
}

void BackgroundCameraFollow::Measure() {
    screenHalfWidthWorldUnits = Utils::GetHalfScreenWidth(Object(), *mainCamera->CurrentCamera());
}

void BackgroundCameraFollow::OnUpdate() {
    constexpr float stretch = 40;
    const float cameraY = mainCamera->CurrentCamera()->Object().Position().y;
    // With the camera at y 3, a half width of 12 and an offset of 1, the height is 3 * 40 / 12 =
    // 10.
    Object().size.y = cameraY * stretch / screenHalfWidthWorldUnits * offset;
}

}  // namespace Mossgrove
