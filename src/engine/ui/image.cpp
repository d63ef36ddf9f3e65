/*
 * Draws the sprite in its tint, then adds two layers of light over it, white by `overlay` and the
 * material's glow. Both are scaled by the tint's alpha, so they fade along with the image.
 */
#include "engine/ui/image.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void Image::Draw(const Brush& brush) const {
    if (!sprite) return;
    Rect rect = Object().LocalRect();
    if (preserveAspect) {
        const Vec2 room = rect.Size() / sprite->Size();
        // The smaller ratio keeps the whole sprite inside: 200 x 100 in a square of 100 is drawn
        // at 100 x 50.
        rect = Rect::Around(rect.Centre(), sprite->Size() * std::min(room.x, room.y));
    }
    const Color tint = DrawnColor();
    brush.Picture(*sprite, rect, {.color = tint, .fill = fillAmount});
    for (const Color shine : {Colors::white.WithAlpha(overlay), material ? material->glow : Colors::clear})
        brush.Picture(*sprite, rect,
                      {.color = shine.WithAlpha(shine.a * tint.a), .blend = Blend::Add, .fill = fillAmount});
}

}  // namespace Engine
