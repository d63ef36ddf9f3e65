/*
 * Gives a canvas that is not in the world the size of the screen on creation.
 */
#include "engine/ui/canvas.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void Canvas::OnCreate() {
    if (!inWorld) Object().size = Screen::size;
}

}  // namespace Engine
