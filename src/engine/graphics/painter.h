#pragma once

#include "engine/graphics/raster_cache.h"

namespace Engine {

/// Paints draw lists on an easel, letterboxed within it.
class Painter {
public:
    explicit Painter(Easel& easel) : easel(easel), cache(easel) {}

    /// A `still` is sharp at once, however long that takes.
    void Paint(const DrawList& frame, bool still);
    /// Whether painting the same frame again would make it sharper, now or soon.
    bool IsSettling() const { return cache.IsSettling(); }
    /// Drops all textures, as is needed when the graphics device has lost them.
    void Reset();

    /// The largest 9:16 area in the middle of an output of that size.
    static Rect Letterbox(Vec2 output);

private:
    void FitEasel();
    void Clip(const Rect& clip);
    void PaintPicture(const DrawCommand& command);
    void PaintGlyph(const DrawCommand& command);

    Easel& easel;
    RasterCache cache;
    Vec2 origin{0};     ///< the pixel at which the canvas begins
    float density = 0;  ///< pixels for one pixel of the canvas
};

}  // namespace Engine
