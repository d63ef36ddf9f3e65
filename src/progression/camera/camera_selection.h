#pragma once

#include "services/game.h"

namespace Mossgrove {

class CameraMovement;

/// Chooses the live camera of a rig, each of whose children carries a virtual camera, and moves them.
class CameraSelection : public Component {
public:
    Event<> OnCameraSelected;
    DATA_FIELDS(CameraSelection, (Component), OnCameraSelected)

    Ref<CameraMovement> camMove;

    Ref<VirtualCamera> CurrentCamera() const { return selectedCamera; }
    /// The last child's, shown while the map is built.
    Ref<VirtualCamera> PeekFront() const { return Cameras().back(); }
    /// The first child's, which the player steers.
    Ref<VirtualCamera> PeekBack() const { return Cameras().front(); }
    void SelectCamera(const Ref<VirtualCamera>& camera);
    /// Does nothing for an index that no camera has.
    void SelectCameraAt(int index);

    /// Glides the live camera, within the rig, to the middle of a grid of that size.
    void CenterCameraAtPos(Vec2 pos) const;
    /// Puts it there at once, in the world.
    void CenterCameraAtPos(IVec2 pos) const;
    /// Glides the whole rig to a world point.
    void CenterAllCamerasAtPos(Vec2 pos) const;
    /// Glides each camera, within the rig, to where the target is in the world.
    void CenterAllCamerasAtPos(const SceneObject& target) const;

protected:
    void OnCreate() override;

private:
    /// A rig without any is an error.
    const std::vector<Ref<VirtualCamera>>& Cameras() const;

    Ref<VirtualCamera> selectedCamera;
    std::vector<Ref<VirtualCamera>> virtualCameras;
};

/// Holds a rig back, whatever moves or zooms it, so that its live camera sees nothing outside a picture.
class CameraConfiner : public Component {
public:
    Ref<SceneObject> picture;  ///< no smaller than the widest view
    DATA_FIELDS(CameraConfiner, (Component), picture)

protected:
    void OnLateUpdate() override;
};

/// Stretches its object's rectangle with the height of a rig's live camera.
class BackgroundCameraFollow : public Component {
public:
    Ref<CameraSelection> mainCamera;
    float offset = 1;  ///< a factor of the height
    DATA_FIELDS(BackgroundCameraFollow, (Component), mainCamera, offset)

protected:
    void OnEnable() override;
    void OnFirstFrame() override { Measure(); }
    void OnUpdate() override;

private:
    void Measure();

    float screenHalfWidthWorldUnits = 1;
};

}  // namespace Mossgrove
