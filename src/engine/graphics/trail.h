#pragma once

#include <deque>

#include "engine/graphics/graphic.h"

namespace Engine {

/// A tapering ribbon along the path that its object took in the last moments.
class TrailRenderer : public Graphic {
public:
    float time = 0.25f, width = 0.2f;
    DATA_FIELDS(TrailRenderer, (Graphic), time, width)

    /// Forgets the path, so that a jump leaves no streak.
    void Clear() { points.clear(); }
    void Draw(const Brush& brush) const override;

protected:
    void OnLateUpdate() override;

private:
    struct Point {
        Vec2 position;
        double at;
    };
    std::deque<Point> points;
};

}  // namespace Engine
