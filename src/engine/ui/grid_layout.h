#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;
    DATA_FIELDS(Padding, (), left, right, top, bottom)
};

/// Places and sizes its object's active children in rows, from the top, each frame.
class GridLayout : public Component {
public:
    int columns = 1;
    Padding padding;
    Vec2 spacing{0};
    /// Where it is 0, the cells share the room that there is. A block of fixed cells is centred sideways.
    Vec2 cellSize{0};
    bool fitHeight = false;  ///< makes the object as tall as its rows, for scrolling
    DATA_FIELDS(GridLayout, (Component), columns, padding, spacing, cellSize, fitHeight)

    void Arrange();

protected:
    void OnLateUpdate() override { Arrange(); }
};

}  // namespace Engine
