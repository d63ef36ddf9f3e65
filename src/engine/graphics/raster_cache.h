#pragma once

#include <future>
#include <map>
#include <tuple>
#include <vector>

#include "engine/graphics/easel.h"

namespace Engine {

/// Turns sprites and glyphs into bitmaps of the size at which they are shown, since a picture copied pixel
/// for pixel is both the sharpest and the quickest. While a picture changes size, a raster of about its size
/// stands in; once it has kept its size for a few frames, another thread draws its own. A large picture takes
/// longer than a frame, so it is only ever drawn there, and a small draft stands in at first.
class RasterCache {
public:
    struct Raster {
        std::unique_ptr<Bitmap> bitmap;  ///< null for what cannot be drawn
        int left = 0;                    ///< of a glyph, from the pen
        int64_t lastUsed = 0;
    };

    explicit RasterCache(Easel& paintedOn);

    /// A `still` is sharp at once, however long that takes.
    void BeginFrame(Vec2 screenPixels, bool still);
    void EndFrame();
    /// Whether the last frame had a stand-in that is going to be replaced.
    bool IsSettling() const { return !waiting.empty(); }
    void Clear();

    /// Good until the next frame; null for what cannot be drawn. `sliceScale` is in pixels for one unit of
    /// the sprite's borders.
    const Bitmap* Picture(const Sprite& sprite, IVec2 size, float sliceScale, bool fleeting);
    const Raster& Glyph(char32_t glyph, int pixels, int outline);

private:
    using SizeKey = std::tuple<const Sprite*, int, int>;
    /// A raster that the other thread is to draw.
    struct Order {
        SizeKey key;
        float sliceScale;
        Rasteriser rasteriser;
        SurfaceHandle pixels;
    };

    static IVec2 SizeOf(const SizeKey& key) { return {get<1>(key), get<2>(key)}; }
    Raster Upload(SurfaceHandle pixels);
    Raster& Store(const SizeKey& key, SurfaceHandle pixels);
    Raster& DrawNow(const Sprite& sprite, IVec2 size, float sliceScale);
    Raster* StandIn(const Sprite& sprite, IVec2 size);
    void Await(const SizeKey& key, float sliceScale, bool urgent);
    void Evict();

    Easel& easel;
    std::map<SizeKey, Raster> pictures;
    std::map<std::tuple<char32_t, int, int>, Raster> glyphs;
    std::map<SizeKey, int> waiting, waitedBefore;  ///< frames for which a size has been asked in a row
    std::vector<Order> orders;                     ///< of this frame
    std::future<std::vector<Order>> delivery;
    int64_t frame = 0;
    float screenful = 0;
    double pixelsHeld = 0, pixelsOrdered = 0;
    bool sharpAtOnce = false;
};

}  // namespace Engine
