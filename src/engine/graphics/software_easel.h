#pragma once

#include <pixman.h>

#include "engine/graphics/easel.h"

namespace Engine {

/// An easel in memory, for where there is no graphics card. SDL's software renderer paints the triangles. It
/// is slow at whatever is tinted, turned or scaled, and cannot smooth it, so pixman paints pictures and
/// fills.
class SoftwareEasel : public Easel {
public:
    /// Throws a std::runtime_error when there is no memory for it.
    explicit SoftwareEasel(IVec2 size);

    SDL_Surface& Pixels() const { return *surface; }

    void Clip(const SDL_Rect& area) override;
    void Fill(Color color, Blend blend) override;
    void Draw(const Bitmap& bitmap, const Placement& place, const PictureStyle& style) override;

    using ImageHandle = Handle<pixman_image_t, pixman_image_unref>;

protected:
    std::unique_ptr<Bitmap> Convert(SurfaceHandle pixels, bool opaque) override;

private:
    explicit SoftwareEasel(SurfaceHandle pixels);

    SurfaceHandle surface;
    ImageHandle target;
    Rect clip;
};

}  // namespace Engine
