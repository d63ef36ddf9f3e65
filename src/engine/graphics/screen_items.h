#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/scene/scene_object.h"

namespace Engine {

class Drawable;

/// Something that shows or takes taps, with where it stands on the screen.
struct ScreenItem {
    enum class Pass { BehindWorld, World, Front };

    SceneObject* object = nullptr;
    const Drawable* drawable = nullptr;  ///< null for a target that draws nothing
    bool takesTaps = false;
    Brush brush;
    Pass pass = Pass::World;
    int order = 0;

    /// The part of its object's rectangle that can be seen.
    Rect VisibleBounds() const { return brush.toScreen.Bounds(object->LocalRect()).Intersection(brush.clip); }
};

/// Everything on the screen, back to front. Good only until the scenes next change.
std::vector<ScreenItem> ScreenItems();

/// The frame that those items draw, with the camera's background and the global light.
DrawList ComposeFrame();

}  // namespace Engine
