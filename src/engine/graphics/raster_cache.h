#pragma once

#include <SDL.h>

#include <map>
#include <tuple>
#include <vector>

#include "engine/core/handle.h"
#include "engine/graphics/draw_list.h"

namespace Engine {

/// Turns sprites and glyphs into textures of the size at which they are shown, since a picture copied pixel
/// for pixel is both the sharpest and the quickest. While a picture changes size, a raster of about its size
/// stands in; once it has kept its size for a few frames, it gets its own.
class RasterCache {
public:
    struct Raster {
        Handle<SDL_Texture, SDL_DestroyTexture> texture;
        IVec2 size{0};
        int left = 0;  ///< of a glyph, from the pen
        bool opaque = false;
        int64_t lastUsed = 0;
    };

    explicit RasterCache(SDL_Renderer& renderer) : renderer(renderer) {}

    /// A `still` is sharp at once, however long that takes.
    void BeginFrame(bool still);
    /// Whether a stand-in of this frame would be replaced if the same frame were painted again.
    bool IsSettling() const { return !waiting.empty(); }
    void Clear();

    /// `sliceScale` is in pixels for one unit of the sprite's borders.
    const Raster& Picture(const Sprite& sprite, IVec2 size, float sliceScale, bool fleeting);
    const Raster& Glyph(char32_t glyph, int pixels, int outline);

private:
    using SizeKey = std::tuple<const Sprite*, int, int>;

    float Screenful() const;
    Raster Upload(SDL_Surface* surface);
    Raster* StandIn(const Sprite& sprite, IVec2 size);
    bool HasSettled(const SizeKey& key);
    void Evict();

    SDL_Renderer& renderer;
    std::map<SizeKey, Raster> pictures;
    std::map<std::tuple<char32_t, int, int>, Raster> glyphs;
    std::map<SizeKey, int> waiting, waitedBefore;  ///< frames for which a size has been asked in a row
    int64_t frame = 0, pixelsHeld = 0, pixelsThisFrame = 0;
    bool sharpAtOnce = false;
};

}  // namespace Engine
