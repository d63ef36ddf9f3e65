#include "engine/graphics/painter.h"

#include "engine/graphics/sprite.h"

namespace Engine {
namespace {

SDL_Color Bytes(Color color) {
    const glm::vec<4, Uint8> bytes = glm::round(glm::clamp(color.ToVector(), 0.0f, 1.0f) * 255.0f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

SDL_BlendMode ModeOf(Blend blend, bool opaque) {
    if (blend == Blend::Normal) return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    return blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_MOD;
}

SDL_Rect Pixels(Vec2 topLeft, Vec2 size) {
    const IVec2 corner = glm::round(topLeft), sides = glm::round(size);
    return {corner.x, corner.y, sides.x, sides.y};
}

SDL_Texture* Prepare(const RasterCache::Raster& raster, const PictureStyle& style) {
    const SDL_Color tint = Bytes(style.color);
    SDL_SetTextureColorMod(raster.texture.get(), tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(raster.texture.get(), tint.a);
    SDL_SetTextureBlendMode(raster.texture.get(),
                            ModeOf(style.blend, raster.opaque && tint.a == 255 && style.rotation == 0));
    return raster.texture.get();
}

}  // namespace

Rect Painter::Letterbox(Vec2 output) {
    const Vec2 size =
        glm::round(Screen::size * std::min(output.x / Screen::size.x, output.y / Screen::size.y));
    const Vec2 corner = glm::floor((output - size) / 2.0f);
    return {corner, corner + size};
}

void Painter::FitOutput() {
    IVec2 output{0};
    SDL_GetRendererOutputSize(&renderer, &output.x, &output.y);
    const Rect box = Letterbox(output);
    const float fitted = box.Size().y / Screen::size.y;
    if (std::exchange(density, fitted) != fitted) cache.Clear();
    if (box.Size() != Vec2(output)) {
        SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 255);
        SDL_RenderClear(&renderer);
    }
    const SDL_Rect viewport = Pixels(box.min, box.Size());
    SDL_RenderSetViewport(&renderer, &viewport);
}

void Painter::Paint(const DrawList& frame, bool still) {
    FitOutput();
    cache.BeginFrame(still);
    std::optional<Rect> clip;
    for (const DrawCommand& command : frame) {
        if (std::exchange(clip, command.clip) != command.clip) Clip(command.clip);
        switch (command.kind) {
            case DrawCommand::Kind::Picture: PaintPicture(command); break;
            case DrawCommand::Kind::Glyph: PaintGlyph(command); break;
            case DrawCommand::Kind::Triangles: PaintTriangles(command); break;
            case DrawCommand::Kind::Fill: PaintFill(command); break;
        }
    }
    SDL_RenderFlush(&renderer);
}

void Painter::Clip(const Rect& clip) {
    const SDL_Rect pixels = Pixels(clip.min * density, glm::max(clip.Size() * density, 1.0f));
    SDL_RenderSetClipRect(&renderer, &pixels);
}

void Painter::PaintPicture(const DrawCommand& command) {
    const PictureStyle& style = command.style;
    const Vec2 size = glm::round(glm::abs(command.size) * density);
    if (size.x < 1 || size.y < 1) return;
    const float resting = density / command.magnification;
    const auto& raster =
        cache.Picture(*command.sprite, glm::max(glm::round(glm::abs(command.size) * resting), 1.0f),
                      style.sliceScale * resting, style.fleeting);
    if (!raster.texture) return;

    const Vec2 shown{std::min(style.fill, 1.0f), 1};
    const SDL_Rect from = Pixels({0, 0}, Vec2(raster.size) * shown),
                   to = Pixels(command.position * density - size / 2.0f, size * shown);
    const int flip =
        (command.size.x < 0 ? SDL_FLIP_HORIZONTAL : 0) | (command.size.y < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(&renderer, Prepare(raster, style), &from, &to, style.rotation, nullptr,
                     static_cast<SDL_RendererFlip>(flip));
}

void Painter::PaintGlyph(const DrawCommand& command) {
    constexpr float smallest = 3;
    const float resting = density / command.magnification, pixels = std::round(command.size.y * resting);
    if (pixels < smallest) return;
    const auto outline = static_cast<int>(std::ceil(command.outline * resting));
    const auto& raster = cache.Glyph(command.glyph, static_cast<int>(pixels), outline);
    if (!raster.texture) return;

    const Vec2 stretch = Vec2{command.size.x / command.size.y, 1} * command.magnification;
    const SDL_Rect to = Pixels(command.position * density + Vec2{raster.left - outline, -outline} * stretch,
                               Vec2(raster.size) * stretch);
    const SDL_Point topLeft{0, 0};
    SDL_RenderCopyEx(&renderer, Prepare(raster, command.style), nullptr, &to, command.style.rotation,
                     &topLeft, SDL_FLIP_NONE);
}

void Painter::PaintTriangles(const DrawCommand& command) {
    SDL_Texture* texture = nullptr;
    Vec2 lastTexel{1};
    if (command.sprite) {
        const auto& raster = cache.Picture(*command.sprite, command.sprite->Size(), 1, true);
        texture = Prepare(raster, command.style);
        // The software renderer would read one texel beyond the edge at 1.
        lastTexel -= 1.0f / Vec2(raster.size);
    }
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(command.vertices.size());
    for (const auto& [position, uv, color] : command.vertices)
        vertices.push_back({{position.x * density, position.y * density},
                            Bytes(color),
                            {uv.x * lastTexel.x, (1 - uv.y) * lastTexel.y}});
    SDL_SetRenderDrawBlendMode(&renderer, ModeOf(command.style.blend, false));
    SDL_RenderGeometry(&renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

void Painter::PaintFill(const DrawCommand& command) {
    const SDL_Color color = Bytes(command.style.color);
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(&renderer, ModeOf(command.style.blend, color.a == 255));
    SDL_RenderFillRect(&renderer, nullptr);
}

}  // namespace Engine
