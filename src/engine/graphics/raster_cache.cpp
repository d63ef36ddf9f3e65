#include "engine/graphics/raster_cache.h"

#include <malloc.h>

#include "engine/core/log.h"
#include "engine/graphics/font.h"
#include "engine/graphics/sprite.h"

namespace Engine {
namespace {

constexpr int framesToSettle = 4;
/// Of the size wanted. Beyond these a stand-in looks blurred or ragged.
constexpr float smallestStandIn = 0.8f, largestStandIn = 2.2f;
/// In screenfuls of pixels: all rasters together, the largest one, the most that a frame waits for, and a
/// draft.
constexpr float cacheBudget = 8, largestRaster = 3.5f, largestAtOnce = 0.2f, draft = 0.08f;

float Area(Vec2 size) { return size.x * size.y; }

/// How a raster's size compares with the one wanted, on the side where it falls shortest.
float Share(const RasterCache::Raster& raster, IVec2 size) {
    const Vec2 ratio = Vec2(raster.bitmap->size) / Vec2(size);
    return std::min(ratio.x, ratio.y);
}

/// Shrinks a picture, borders and all, to at most that many pixels.
void Limit(IVec2& size, float& sliceScale, float pixels) {
    if (Area(size) <= pixels) return;
    const float shrink = std::sqrt(pixels / Area(size));
    size = glm::max(Vec2(size) * shrink, 1.0f);
    sliceScale *= shrink;
}

}  // namespace

RasterCache::RasterCache(Easel& paintedOn) : easel(paintedOn) {
#ifdef __GLIBC__
    // Left to itself, the allocator learns to keep blocks of this size once they are freed, for each thread
    // apart.
    constexpr int largeBlock = 1536 * 1024;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, 2 * largeBlock);
#endif
}

void RasterCache::BeginFrame(Vec2 screenPixels, bool still) {
    ++frame;
    screenful = Area(screenPixels);
    sharpAtOnce = still;
    waitedBefore = std::exchange(waiting, {});
    if (delivery.valid() && delivery.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        for (Order& order : delivery.get()) Store(order.key, std::move(order.pixels));
        pixelsOrdered = 0;
    }
    Evict();
}

void RasterCache::EndFrame() {
    if (orders.empty()) return;
    for (const Order& order : orders) pixelsOrdered += Area(SizeOf(order.key));
    delivery = std::async(std::launch::async, [batch = std::exchange(orders, {})]() mutable {
        for (auto& [key, sliceScale, rasteriser, pixels] : batch)
            pixels = rasteriser.At(SizeOf(key), sliceScale);
        return std::move(batch);
    });
}

void RasterCache::Clear() {
    pictures.clear();
    glyphs.clear();
    pixelsHeld = 0;
}

RasterCache::Raster RasterCache::Upload(SurfaceHandle pixels) {
    Raster raster{.bitmap = easel.Upload(std::move(pixels)), .lastUsed = frame};
    if (raster.bitmap) pixelsHeld += Area(raster.bitmap->size);
    return raster;
}

RasterCache::Raster& RasterCache::Store(const SizeKey& key, SurfaceHandle pixels) {
    if (!pixels) Log::Error("data/art/{}.svg cannot be drawn", get<0>(key)->Id());
    const auto [entry, isNew] = pictures.try_emplace(key);
    if (isNew) entry->second = Upload(std::move(pixels));
    return entry->second;
}

RasterCache::Raster& RasterCache::DrawNow(const Sprite& sprite, IVec2 size, float sliceScale) {
    const SizeKey key{&sprite, size.x, size.y};
    const auto known = pictures.find(key);
    return known != pictures.end() ? known->second : Store(key, Rasteriser(sprite).At(size, sliceScale));
}

const Bitmap* RasterCache::Picture(const Sprite& sprite, IVec2 size, float sliceScale, bool fleeting) {
    Limit(size, sliceScale, largestRaster * screenful);
    const SizeKey key{&sprite, size.x, size.y};
    Raster* raster = nullptr;
    if (!pictures.contains(key) && (fleeting || !sharpAtOnce)) {
        raster = StandIn(sprite, size);
        const float share = raster ? Share(*raster, size) : 0;
        // Of a sliced picture only the borders are drawn at full size, which is quick.
        const bool slow = !sharpAtOnce && !sprite.IsSliced() && Area(size) > largestAtOnce * screenful;
        if (share >= smallestStandIn && (slow || share <= largestStandIn)) {
            if (!fleeting) Await(key, sliceScale, false);
        } else if (slow) {
            Await(key, sliceScale, true);
            if (!raster) Limit(size, sliceScale, draft * screenful);
        } else {
            raster = nullptr;
        }
    }
    if (!raster) raster = &DrawNow(sprite, size, sliceScale);
    raster->lastUsed = frame;
    return raster->bitmap.get();
}

RasterCache::Raster* RasterCache::StandIn(const Sprite& sprite, IVec2 size) {
    // Stretching shows more than shrinking.
    const auto mismatch = [&](const Raster& raster) {
        const float doublings = std::log2(Share(raster, size));
        return doublings < 0 ? -4 * doublings : doublings;
    };
    Raster* best = nullptr;
    for (auto entry = pictures.lower_bound({&sprite, 0, 0});
         entry != pictures.end() && get<0>(entry->first) == &sprite; ++entry) {
        Raster& raster = entry->second;
        if (!raster.bitmap) continue;
        // Stretching one panel to the shape of another would show in its corners.
        const Vec2 ratio = Vec2(raster.bitmap->size) / Vec2(size);
        if (sprite.IsSliced() && std::abs(ratio.x / ratio.y - 1) >= 0.1f) continue;
        if (!best || mismatch(raster) < mismatch(*best)) best = &raster;
    }
    return best;
}

void RasterCache::Await(const SizeKey& key, float sliceScale, bool urgent) {
    const auto [entry, isNew] = waiting.try_emplace(key, waitedBefore[key] + 1);
    if (isNew && !delivery.valid() && (urgent || entry->second >= framesToSettle))
        orders.push_back({key, sliceScale, Rasteriser(*get<0>(key))});
}

const RasterCache::Raster& RasterCache::Glyph(char32_t glyph, int pixels, int outline) {
    const auto [entry, isNew] = glyphs.try_emplace({glyph, pixels, outline});
    if (isNew) {
        auto [surface, left] = Font::Current().Render(glyph, pixels, outline);
        entry->second = Upload(std::move(surface));
        entry->second.left = left;
    }
    entry->second.lastUsed = frame;
    return entry->second;
}

void RasterCache::Evict() {
    constexpr size_t mostRasters = 3000;
    const auto isFull = [&] {
        return pixelsHeld + pixelsOrdered > cacheBudget * screenful ||
               pictures.size() + glyphs.size() > mostRasters;
    };
    // Those unused for longest go first; what the last frame showed stays.
    for (int64_t age = 4096; age >= 2 && isFull(); age /= 2) {
        const auto isStale = [&](const auto& entry) {
            const Raster& raster = entry.second;
            const bool stale = frame - raster.lastUsed >= age;
            if (stale && raster.bitmap) pixelsHeld -= Area(raster.bitmap->size);
            return stale;
        };
        std::erase_if(pictures, isStale);
        std::erase_if(glyphs, isStale);
    }
}

}  // namespace Engine
