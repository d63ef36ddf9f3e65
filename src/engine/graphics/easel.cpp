/*
 * Paints through an SDL renderer. Pixels come in by Upload, which measures them and has Convert
 * make the texture; Draw then places that bitmap, while Triangles takes its textures from a cache
 * with one for each sprite. SDL keeps tints, blend modes and the clip between calls, so the
 * drawing methods set the colours and modes they depend on just before they paint.
 */
#include "engine/graphics/easel.h"

#include "engine/graphics/sprite.h"

namespace Engine {
namespace {

SDL_Color Bytes(Color color) {
    const glm::vec<4, Uint8> bytes = glm::round(glm::clamp(color.ToVector(), 0.0f, 1.0f) * 255.0f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

// Solid pixels replace what is below, so blending can be left out for them. SDL_BLENDMODE_MOD
// multiplies colours and ignores alpha.
SDL_BlendMode ModeOf(Blend blend, bool opaque) {
    if (blend == Blend::Normal) return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_MOD;
}

// Expects pixels with alpha in their top byte.
bool IsOpaque(const SDL_Surface& surface) {
    // Where two shapes meet, the rasteriser leaves a pixel a shade short of solid.
    return std::ranges::all_of(PixelsOf(surface), [](Uint32 pixel) { return pixel >> 24 >= 250; });
}

}  // namespace

struct Easel::Texture : Bitmap {
    TextureHandle handle;
};

IVec2 Easel::Size() const {
    IVec2 size{0};
    SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
    return size;
}

std::unique_ptr<Bitmap> Easel::Upload(SurfaceHandle pixels) {
    if (!pixels) return nullptr;
    // Size and opacity have to be taken now, since the surface is given away to Convert.
    const IVec2 size{pixels->w, pixels->h};
    const bool opaque = IsOpaque(*pixels);
    std::unique_ptr<Bitmap> bitmap = Convert(std::move(pixels), opaque);
    if (bitmap) {
        bitmap->size = size;
        bitmap->opaque = opaque;
    }
    return bitmap;
}

std::unique_ptr<Bitmap> Easel::Convert(SurfaceHandle pixels, bool /*opaque*/) {
    auto texture = std::make_unique<Texture>();
    texture->handle.reset(SDL_CreateTextureFromSurface(renderer.get(), pixels.get()));
    if (!texture->handle) return nullptr;
    SDL_SetTextureScaleMode(texture->handle.get(), SDL_ScaleModeLinear);
    return texture;
}

void Easel::Clip(const SDL_Rect& area) { SDL_RenderSetClipRect(renderer.get(), &area); }

void Easel::Fill(Color color, Blend blend) {
    const SDL_Color bytes = Bytes(color);
    SDL_SetRenderDrawColor(renderer.get(), bytes.r, bytes.g, bytes.b, bytes.a);
    SDL_SetRenderDrawBlendMode(renderer.get(), ModeOf(blend, bytes.a == 255));
    // No rectangle means the whole target, within the area last given to Clip.
    SDL_RenderFillRect(renderer.get(), nullptr);
}

void Easel::Draw(const Bitmap& bitmap, const Placement& place, const PictureStyle& style) {
    // Unchecked: the bitmap must be a Texture, as Convert makes.
    SDL_Texture* texture = static_cast<const Texture&>(bitmap).handle.get();
    const SDL_Color tint = Bytes(style.color);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    // A tint that is not fully opaque needs blending even for an opaque bitmap.
    SDL_SetTextureBlendMode(texture, ModeOf(style.blend, bitmap.opaque && tint.a == 255));

    const auto columns = static_cast<float>(bitmap.size.x);
    // Rounded to whole columns, and the target is narrowed by the same share so that the picture
    // is cut and not squeezed: half of 101 columns shows 51, at 51/101 of the width.
    const float shown = std::round(columns * std::min(style.fill, 1.0f));
    const SDL_Rect from{0, 0, static_cast<int>(shown), bitmap.size.y};
    const SDL_FRect to{place.topLeft.x, place.topLeft.y, place.size.x * shown / columns, place.size.y};
    const SDL_FPoint pivot{place.pivot.x, place.pivot.y};
    const int flip =
        (place.mirrored.x ? SDL_FLIP_HORIZONTAL : 0) | (place.mirrored.y ? SDL_FLIP_VERTICAL : 0);
    // SDL counts the pivot from the top left of `to`, which a partial fill does not move.
    SDL_RenderCopyExF(renderer.get(), texture, &from, &to, style.rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

// Rasterised at the sprite's own size on first use and kept under its address. If SDL makes no
// texture, the empty handle stays and the next call tries again.
SDL_Texture* Easel::MeshTexture(const Sprite& sprite) {
    TextureHandle& texture = meshTextures[&sprite];
    if (!texture)
        texture.reset(
            SDL_CreateTextureFromSurface(renderer.get(), Rasteriser(sprite).At(sprite.Size()).get()));
    return texture.get();
}

void Easel::Triangles(const DrawCommand& command, const Pose& toPixels) {
    // The software renderer would read one texel beyond the edge at 1.
    const Vec2 lastTexel = command.sprite ? 1.0f - 1.0f / command.sprite->Size() : Vec2{1};
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(command.vertices.size());
    for (const auto& [position, uv, color] : command.vertices) {
        const Vec2 at = toPixels.Apply(position);
        // Texture coordinates start at the bottom left here but at the top left in SDL, so v is
        // turned over. In a sprite 64 wide, u = 1 becomes 63/64.
        vertices.push_back({{at.x, at.y}, Bytes(color), {uv.x * lastTexel.x, (1 - uv.y) * lastTexel.y}});
    }
    SDL_Texture* texture = command.sprite ? MeshTexture(*command.sprite) : nullptr;
    // Counted as not opaque, since vertices and texture may each bring alpha.
    const SDL_BlendMode mode = ModeOf(command.style.blend, false);
    // SDL takes the blend mode from the texture if there is one, and otherwise from the renderer.
    texture ? SDL_SetTextureBlendMode(texture, mode) : SDL_SetRenderDrawBlendMode(renderer.get(), mode);
    // Without indices SDL takes the vertices three by three, in order.
    SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                       0);
    // An easel that paints the rest by other means needs them to be there now.
    SDL_RenderFlush(renderer.get());
}

}  // namespace Engine
