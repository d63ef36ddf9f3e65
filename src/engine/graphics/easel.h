#pragma once

#include <map>
#include <memory>
#include <span>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/rasteriser.h"

namespace Engine {

/// Pixels in the form in which the easel that took them draws quickest. It must not outlive that easel.
struct Bitmap {
    virtual ~Bitmap() = default;

    IVec2 size{0};
    bool opaque = false;
};

/// Where a bitmap goes, in the easel's pixels.
struct Placement {
    Vec2 topLeft{0}, size{0};  ///< before it is turned
    Vec2 pivot{0};             ///< from the top left
    glm::bvec2 mirrored{false};
};

/// What the painter paints on: an SDL renderer, which is meant to have a graphics card behind it.
class Easel {
public:
    using RendererHandle = Handle<SDL_Renderer, SDL_DestroyRenderer>;

    explicit Easel(RendererHandle renderer) : renderer(std::move(renderer)) {}
    virtual ~Easel() = default;

    IVec2 Size() const;
    /// Takes ARGB pixels with straight alpha. Null when they are, or when there is no room for them.
    std::unique_ptr<Bitmap> Upload(SurfaceHandle pixels);

    /// What follows stays within this area.
    virtual void Clip(const SDL_Rect& area);
    virtual void Fill(Color color, Blend blend);
    virtual void Draw(const Bitmap& bitmap, const Placement& place, const PictureStyle& style);
    /// Paints the triangles of a command, whose screen points `toPixels` puts on the easel.
    void Triangles(const DrawCommand& command, const Pose& toPixels);
    /// Drops the easel's own textures, as is needed when the graphics device has lost them.
    void Reset() { meshTextures.clear(); }
    void Present() { SDL_RenderPresent(renderer.get()); }

protected:
    virtual std::unique_ptr<Bitmap> Convert(SurfaceHandle pixels, bool opaque);

private:
    using TextureHandle = Handle<SDL_Texture, SDL_DestroyTexture>;
    struct Texture;

    SDL_Texture* MeshTexture(const Sprite& sprite);

    RendererHandle renderer;
    std::map<const Sprite*, TextureHandle> meshTextures;
};

}  // namespace Engine
