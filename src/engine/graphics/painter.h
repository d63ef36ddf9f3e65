#pragma once

#include "engine/graphics/raster_cache.h"

namespace Engine {

/// Paints draw lists with an SDL renderer, letterboxed within its output.
class Painter {
public:
    explicit Painter(SDL_Renderer& renderer) : renderer(renderer), cache(renderer) {}

    void Paint(const DrawList& frame, bool still);
    /// Whether painting the same frame again would make it sharper.
    bool IsSettling() const { return cache.IsSettling(); }
    /// Drops all textures, as is needed when the graphics device has lost them.
    void Reset() { cache.Clear(); }

    /// The largest 9:16 area in the middle of an output of that size.
    static Rect Letterbox(Vec2 output);

private:
    void FitOutput();
    void Clip(const Rect& clip);
    void PaintPicture(const DrawCommand& command);
    void PaintGlyph(const DrawCommand& command);
    void PaintTriangles(const DrawCommand& command);
    void PaintFill(const DrawCommand& command);

    SDL_Renderer& renderer;
    RasterCache cache;
    float density = 0;  ///< pixels for one pixel of the canvas
};

}  // namespace Engine
