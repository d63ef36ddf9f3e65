#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// A viewpoint that the main camera takes over while it has the highest priority.
class VirtualCamera : public Component {
public:
    int priority = 10;
    float orthographicSize = 5;
    DATA_FIELDS(VirtualCamera, (Component), priority, orthographicSize)

    static float Aspect() { return Screen::size.x / Screen::size.y; }

protected:
    void OnCreate() override;
};

/// Shows the world round its object. Scaling the object zooms the whole view, canvases included.
class Camera : public Component {
public:
    float orthographicSize = 5;  ///< half the height that it sees, in world units
    Color background = Colors::black;
    float blendSeconds = 0.6f;  ///< from one virtual camera to the next
    DATA_FIELDS(Camera, (Component), orthographicSize, background, blendSeconds)

    /// The camera of the object tagged "MainCamera".
    static Ref<Camera> Main();
    static float Aspect() { return VirtualCamera::Aspect(); }

    float Zoom() const;
    Pose WorldToScreenPose() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const { return WorldToScreenPose().Unapply(screenPoint); }
    Vec2 WorldToScreen(Vec2 worldPoint) const { return WorldToScreenPose().Apply(worldPoint); }
    /// The part of the world that is in view.
    Rect View() const;

    /// After the components that move the virtual cameras.
    int Order() const override { return 100; }

protected:
    void OnLateUpdate() override;

private:
    Ref<VirtualCamera> followed;
    Vec3 blendStart{0};  ///< position and size
    float blendLeft = 0;
};

/// Sizes its object's camera so that a reference resolution exactly fills the screen's height.
class PixelPerfectCamera : public Component {
public:
    int refResolutionX = Screen::width, refResolutionY = Screen::height;
    int pixelsPerUnit = 100;
    DATA_FIELDS(PixelPerfectCamera, (Component), refResolutionX, refResolutionY, pixelsPerUnit)

protected:
    void OnLateUpdate() override;
};

}  // namespace Engine
