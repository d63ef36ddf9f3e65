/*
 * Draws a glow as a fan of triangles added to what lies behind it, even up to the inner radius and
 * fading to nothing at the outer one. A global light draws nothing here.
 */
#include "engine/graphics/light.h"

namespace Engine {

void Light::Draw(const Brush& brush) const {
    if (IsGlobal()) return;
    constexpr int wedges = 24;
    constexpr float glowAtFullIntensity = 0.4f;
    const Color lit = DrawnColor().WithAlpha(std::clamp(intensity * glowAtFullIntensity, 0.0f, 1.0f));
    const auto at = [](int wedge, float radius, Color tint) {
        return Vertex{Rotated({radius, 0}, 360.0f * static_cast<float>(wedge) / wedges), {0, 0}, tint};
    };
    std::vector<Vertex> vertices;
    for (int i = 0; i < wedges; ++i) {
        const Vertex a = at(i, innerRadius, lit), b = at(i + 1, innerRadius, lit);
        const Vertex c = at(i, outerRadius, lit.WithAlpha(0)), d = at(i + 1, outerRadius, lit.WithAlpha(0));
        // One triangle for the core and two for the ring, so 24 wedges make 216 vertices.
        vertices.insert(vertices.end(), {at(i, 0, lit), a, b, a, c, d, a, d, b});
    }
    brush.Triangles(vertices, nullptr, Blend::Add);
}

}  // namespace Engine
