#pragma once

#include <SDL.h>

#include <span>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/math.h"

namespace Engine {

class Sprite;

using SurfaceHandle = Handle<SDL_Surface, SDL_FreeSurface>;

/// Of a surface with four bytes to a pixel.
inline std::span<Uint32> PixelsOf(const SDL_Surface& surface) {
    return {static_cast<Uint32*>(surface.pixels), static_cast<size_t>(surface.pitch / 4) * surface.h};
}

/// Turns one sprite into ARGB pixels. It keeps its own copy of the drawing, so it may work on any thread.
class Rasteriser {
public:
    explicit Rasteriser(const Sprite& sprite);

    /// The sprite at exactly that size; null when it cannot be drawn. `sliceScale` is in pixels for one unit
    /// of a sliced sprite's borders, which do not stretch.
    SurfaceHandle At(IVec2 size, float sliceScale = 1) const;

private:
    SurfaceHandle Scaled(float scale) const;

    std::string svg;
    Vec2 drawingSize;
    Vec4 slice;
};

}  // namespace Engine
