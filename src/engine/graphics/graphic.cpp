/*
 * Works out the tint with which a graphic is drawn, and draws a single sprite. Bounds and Draw
 * share LocalRect, but only Draw adds the padding.
 */
#include "engine/graphics/graphic.h"

#include "engine/scene/scene_object.h"

namespace Engine {

Color Graphic::DrawnColor() const {
    const Vec4 sum = glm::max(color.ToVector() + flash, Vec4{0});
    // A sum of (2, 0.5, 0.5) becomes (1, 0.25, 0.25); without a channel above 1 the divisor is 1.
    const Vec3 tint = Vec3(sum) / std::max({1.0f, sum.r, sum.g, sum.b});
    return {tint.r, tint.g, tint.b, std::min(sum.a, 1.0f)};
}

Rect SpriteRenderer::LocalRect() const {
    return Rect::Around(offset, size == Vec2{0} && sprite ? sprite->WorldSize() : size);
}

Rect SpriteRenderer::Bounds() const { return Object().WorldPose().Bounds(LocalRect()); }

void SpriteRenderer::Draw(const Brush& brush) const {
    if (!sprite) return;
    const Rect rect = LocalRect();
    brush.Picture(*sprite, {rect.min - padding, rect.max + padding},
                  {.color = DrawnColor(), .sliceScale = 1 / Sprite::unitsPerWorldUnit});
}

}  // namespace Engine
