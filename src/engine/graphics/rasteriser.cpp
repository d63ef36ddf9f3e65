/*
 * Turns a sprite's SVG text into a surface of a wanted size. At chooses a scale and has Scaled
 * render the whole drawing at it; if that does not come out at exactly the wanted size, it is
 * copied across as a grid of three by three cells. Corner cells of a sliced sprite keep their size
 * while the rest stretch. Without a slice only the middle cell has an area, and it holds the whole
 * picture.
 */
#include "engine/graphics/rasteriser.h"

#include <SDL_image.h>

#include "engine/graphics/sprite.h"

namespace Engine {

Rasteriser::Rasteriser(const Sprite& sprite)
    : svg(sprite.Svg()), drawingSize(sprite.Size()), slice(sprite.Slice()) {}

SurfaceHandle Rasteriser::Scaled(float scale) const {
    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
    const IVec2 size = glm::max(glm::round(drawingSize * scale), 1.0f);
    // Given both sides, the rasteriser would go by the one that was rounded down.
    const SurfaceHandle drawn(
        IMG_LoadSizedSVG_RW(source.get(), size.x >= size.y ? size.x : 0, size.x >= size.y ? 0 : size.y));
    return SurfaceHandle(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                               : nullptr);
}

SurfaceHandle Rasteriser::At(IVec2 size, float sliceScale) const {
    const bool sliced = slice != Vec4{0};
    const Vec2 fit =
        Vec2(size) / (sliced ? glm::max(Vec2{slice[0] + slice[2], slice[1] + slice[3]}, 1.0f) : drawingSize);
    // Borders must fit, so a sliced sprite takes the smallest scale: borders of 30 and 30 in 30
    // pixels give 0.5. Others take the larger, so that the picture is squeezed, not enlarged:
    // 100x50 for 200x200 is drawn at 400x200.
    const float scale = sliced ? std::min({sliceScale, fit.x, fit.y}) : std::max(fit.x, fit.y);
    SurfaceHandle whole = Scaled(scale);
    if (!whole || size == IVec2{whole->w, whole->h}) return whole;

    SurfaceHandle result(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    const auto cuts = [&](int axis, int length, int gap) {
        // The gap keeps a source pixel for the middle to stretch: length 40 with borders of 20 and
        // 20 is cut at 0, 20, 21, 40.
        const int first = std::min(static_cast<int>(slice[axis] * scale), length / 2);
        const int last = std::min(static_cast<int>(slice[axis + 2] * scale), (length - gap) / 2);
        return std::array{0, std::min(first, length - last - gap), length - last, length};
    };
    const auto fromX = cuts(0, whole->w, 1), fromY = cuts(1, whole->h, 1), toX = cuts(0, size.x, 0),
               toY = cuts(1, size.y, 0);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect from{fromX[column], fromY[row], fromX[column + 1] - fromX[column],
                                fromY[row + 1] - fromY[row]};
            const SDL_Rect to{toX[column], toY[row], toX[column + 1] - toX[column], toY[row + 1] - toY[row]};
            if (SDL_RectEmpty(&from) || SDL_RectEmpty(&to)) continue;
            // A pixel that rounding added is dropped, since stretching by one pixel would blur the whole
            // picture.
            const bool trims =
                !sliced && from.w - to.w <= 1 && from.h - to.h <= 1 && from.w >= to.w && from.h >= to.h;
            SDL_SoftStretch(whole.get(), trims ? &to : &from, result.get(), &to);
        }
    }
    return result;
}

}  // namespace Engine
