#include "engine/graphics/raster_cache.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/graphics/font.h"
#include "engine/graphics/sprite.h"

namespace Engine {
namespace {

constexpr int framesToSettle = 4;
constexpr float smallestStandIn = 0.8f;  ///< of the size wanted
/// In screenfuls of pixels: all rasters together, the largest one, and the sharpening done in one frame.
constexpr float cacheBudget = 8, largestRaster = 3.5f, sharpeningBudget = 0.15f;

int64_t Area(IVec2 size) { return int64_t{size.x} * size.y; }

SurfaceHandle Rasterise(const Sprite& sprite, float scale) {
    const Handle<SDL_RWops, SDL_RWclose> source(
        SDL_RWFromConstMem(sprite.Svg().data(), static_cast<int>(sprite.Svg().size())));
    const IVec2 size = glm::max(glm::round(sprite.Size() * scale), 1.0f);
    // Given both sides, the rasteriser would go by the one that was rounded down.
    const SurfaceHandle drawn(
        IMG_LoadSizedSVG_RW(source.get(), size.x >= size.y ? size.x : 0, size.x >= size.y ? 0 : size.y));
    if (!drawn) Log::Error("data/art/{}.svg cannot be drawn: {}", sprite.Id(), IMG_GetError());
    return SurfaceHandle(drawn ? SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0)
                               : nullptr);
}

/// The sprite at exactly that size, with the borders of a sliced one kept from stretching.
SurfaceHandle RasteriseAt(const Sprite& sprite, IVec2 size, float sliceScale) {
    const Vec4 slice = sprite.Slice();
    const Vec2 fit =
        Vec2(size) /
        (sprite.IsSliced() ? glm::max(Vec2{slice[0] + slice[2], slice[1] + slice[3]}, 1.0f) : sprite.Size());
    const float scale = sprite.IsSliced() ? std::min({sliceScale, fit.x, fit.y}) : std::max(fit.x, fit.y);
    SurfaceHandle whole = Rasterise(sprite, scale);
    if (!whole || size == IVec2{whole->w, whole->h}) return whole;

    SurfaceHandle result(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888));
    const auto cuts = [&](int axis, int length, int gap) {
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
            const bool trims = !sprite.IsSliced() && from.w - to.w <= 1 && from.h - to.h <= 1 &&
                               from.w >= to.w && from.h >= to.h;
            SDL_SoftStretch(whole.get(), trims ? &to : &from, result.get(), &to);
        }
    }
    return result;
}

bool IsOpaque(const SDL_Surface& surface) {
    const std::span pixels(static_cast<const Uint32*>(surface.pixels),
                           static_cast<size_t>(surface.pitch / 4) * surface.h);
    // Where two shapes meet, the rasteriser leaves a pixel a shade short of solid.
    return std::ranges::all_of(pixels, [](Uint32 pixel) { return pixel >> 24 >= 250; });
}

}  // namespace

void RasterCache::BeginFrame(bool still) {
    ++frame;
    sharpAtOnce = still;
    pixelsThisFrame = 0;
    waitedBefore = std::exchange(waiting, {});
    Evict();
}

void RasterCache::Clear() {
    pictures.clear();
    glyphs.clear();
    pixelsHeld = 0;
}

float RasterCache::Screenful() const {
    SDL_Rect viewport;
    SDL_RenderGetViewport(&renderer, &viewport);
    return static_cast<float>(viewport.w * viewport.h);
}

RasterCache::Raster RasterCache::Upload(SDL_Surface* surface) {
    if (!surface) return {};
    Raster raster{.size = {surface->w, surface->h}, .opaque = IsOpaque(*surface)};
    raster.texture.reset(SDL_CreateTextureFromSurface(&renderer, surface));
    pixelsHeld += Area(raster.size);
    pixelsThisFrame += Area(raster.size);
    return raster;
}

const RasterCache::Raster& RasterCache::Picture(const Sprite& sprite, IVec2 size, float sliceScale,
                                                bool fleeting) {
    const float screenfuls = static_cast<float>(Area(size)) / Screenful();
    if (screenfuls > largestRaster) {
        const float shrink = std::sqrt(largestRaster / screenfuls);
        size = Vec2(size) * shrink;
        sliceScale *= shrink;
    }
    const SizeKey key{&sprite, size.x, size.y};
    Raster* raster = pictures.contains(key) ? &pictures.at(key) : nullptr;
    if (!raster && (fleeting || !sharpAtOnce)) {
        raster = StandIn(sprite, size);
        // Drawing a picture larger than the screen anew would be felt as a jolt.
        if (raster && !fleeting && screenfuls <= 1 && HasSettled(key)) raster = nullptr;
    }
    if (!raster) raster = &(pictures[key] = Upload(RasteriseAt(sprite, size, sliceScale).get()));
    raster->lastUsed = frame;
    return *raster;
}

RasterCache::Raster* RasterCache::StandIn(const Sprite& sprite, IVec2 size) {
    Raster* best = nullptr;
    for (auto entry = pictures.lower_bound({&sprite, 0, 0});
         entry != pictures.end() && get<0>(entry->first) == &sprite; ++entry) {
        const Vec2 ratio = Vec2(entry->second.size) / Vec2(size);
        // Stretching one panel to the shape of another would show in its corners.
        const bool fits = std::min(ratio.x, ratio.y) >= smallestStandIn &&
                          (!sprite.IsSliced() || std::abs(ratio.x / ratio.y - 1) < 0.1f);
        if (fits && (!best || Area(entry->second.size) < Area(best->size))) best = &entry->second;
    }
    return best;
}

bool RasterCache::HasSettled(const SizeKey& key) {
    const int frames = waitedBefore[key] + 1;
    if (frames >= framesToSettle && static_cast<float>(pixelsThisFrame) < sharpeningBudget * Screenful())
        return true;
    waiting[key] = frames;
    return false;
}

const RasterCache::Raster& RasterCache::Glyph(char32_t glyph, int pixels, int outline) {
    const auto [entry, isNew] = glyphs.try_emplace({glyph, pixels, outline});
    if (isNew) {
        const auto [surface, left] = Font::Current().Render(glyph, pixels, outline);
        entry->second = Upload(surface.get());
        entry->second.left = left;
    }
    entry->second.lastUsed = frame;
    return entry->second;
}

void RasterCache::Evict() {
    constexpr size_t mostRasters = 3000;
    const auto isFull = [&] {
        return static_cast<float>(pixelsHeld) > cacheBudget * Screenful() ||
               pictures.size() + glyphs.size() > mostRasters;
    };
    // Those unused for longest go first; what the last frame showed stays.
    for (int64_t age = 4096; age >= 2 && isFull(); age /= 2) {
        const auto isStale = [&](const auto& entry) {
            const bool stale = frame - entry.second.lastUsed >= age;
            if (stale) pixelsHeld -= Area(entry.second.size);
            return stale;
        };
        std::erase_if(pictures, isStale);
        std::erase_if(glyphs, isStale);
    }
}

}  // namespace Engine
