/*
 * Records where the object has been and draws it as a strip of triangles that narrows and fades
 * towards the oldest point.
 */
#include "engine/graphics/trail.h"

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace Engine {

void TrailRenderer::OnLateUpdate() {
    const double now = Time().RealNow();
    const Vec2 position = Object().Position();
    // The newest point always stays, as the start of the next stroke.
    while (points.size() > 1 && now - points.front().at > time) points.pop_front();
    // Skipping an unchanged position keeps neighbouring points apart; Draw normalizes the step
    // between them, which must not be zero.
    if (points.empty() || points.back().position != position) points.push_back({position, now});
}

void TrailRenderer::Draw(const Brush& brush) const {
    std::vector<Vertex> vertices;
    Vertex lastLeft, lastRight;
    for (size_t i = 0; i < points.size() && points.size() > 1; ++i) {
        // The first point has none before it, so it borrows the direction of the first stretch.
        const Vec2 along =
            points[std::max<size_t>(i, 1)].position - points[std::max<size_t>(i, 1) - 1].position;
        // With a time of 0.25, a point 0.1 seconds old has 0.6 of its width and alpha left.
        const float life = std::max(0.0f, 1 - static_cast<float>(Time().RealNow() - points[i].at) / time);
        const Vec2 side = Rotated(glm::normalize(along), 90) * (width / 2 * life);
        const Color tint = DrawnColor().WithAlpha(DrawnColor().a * life);
        const Vertex left{points[i].position + side, {0, 0}, tint},
            right{points[i].position - side, {0, 0}, tint};
        if (i > 0) vertices.insert(vertices.end(), {lastLeft, lastRight, left, left, lastRight, right});
        lastLeft = left;
        lastRight = right;
    }
    brush.InSpace().Triangles(vertices, nullptr);
}

}  // namespace Engine
