#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

class Camera;

/// A component that changes how its object, and all below it, is shown or tapped.
class Container : public Component {};

/// The top of a piece of UI. On the screen, its rectangle is the whole 1080 x 1920 canvas, with the origin at
/// the centre and y upwards. In the world, it is an object like any other, usually scaled by 0.01.
class Canvas : public Container {
public:
    /// Higher is in front. On the screen, below 0 is behind the world and lit with it; in the world it is
    /// the sorting order of all that the canvas holds.
    int order = 0;
    bool inWorld = false;
    bool zooms = true;         ///< whether scaling the camera zooms this canvas too
    Ref<Camera> worldCamera;   ///< the camera that it is seen through; the main one when empty
    std::string sortingLayer;  ///< "UI" puts a canvas in the world in front of all sprites
    DATA_FIELDS(Canvas, (Component), order, inWorld, zooms, sortingLayer)

    /// Its size must be there before anything anchored to it asks where it is.
    int Order() const override { return -100; }

protected:
    void OnCreate() override;
};

/// Lets taps reach the canvas on its object. A canvas that has one takes no taps while it is disabled.
class CanvasRaycaster : public Container {
public:
    DATA_FIELDS(CanvasRaycaster, (Component))
};

/// Fades, or shuts off from taps, its object and all below it.
class CanvasGroup : public Container {
public:
    float alpha = 1;
    bool takesTaps = true;
    DATA_FIELDS(CanvasGroup, (Component), alpha, takesTaps)
};

/// Cuts what is below its object to the object's rectangle.
class Mask : public Container {
public:
    DATA_FIELDS(Mask, (Component))
};

}  // namespace Engine
