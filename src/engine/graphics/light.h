#pragma once

#include "engine/graphics/graphic.h"

namespace Engine {

/// Without a radius, a global light: the world and the canvases behind it are as bright as all of these
/// together, and fully lit where there is none. With one, a glow round its object.
class Light : public Graphic {
public:
    float intensity = 1;
    float innerRadius = 0, outerRadius = 0;
    DATA_FIELDS(Light, (Graphic), intensity, innerRadius, outerRadius)

    bool IsGlobal() const { return outerRadius <= 0; }
    void Draw(const Brush& brush) const override;
};

}  // namespace Engine
