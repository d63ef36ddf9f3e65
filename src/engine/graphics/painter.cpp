/*
 * Turns a draw list into calls on the easel, in the order of the list. Paint first fits the canvas
 * into the output, which sets the origin and density that the other methods use to get from canvas
 * to pixels. Pictures and glyphs take their bitmaps from the cache between its BeginFrame and
 * EndFrame, while triangles and fills go straight to the easel.
 */
#include "engine/graphics/painter.h"

namespace Engine {
namespace {

SDL_Rect Pixels(Vec2 topLeft, Vec2 size) {
    const IVec2 corner = glm::round(topLeft), sides = glm::round(size);
    return {corner.x, corner.y, sides.x, sides.y};
}

}  // namespace

Rect Painter::Letterbox(Vec2 output) {
    const Vec2 size =
        glm::round(Screen::size * std::min(output.x / Screen::size.x, output.y / Screen::size.y));
    const Vec2 corner = glm::floor((output - size) / 2.0f);
    return {corner, corner + size};
}

void Painter::Reset() {
    cache.Clear();
    easel.Reset();
}

void Painter::FitEasel() {
    const Vec2 output = easel.Size();
    const Rect box = Letterbox(output);
    origin = box.min;
    density = box.Size().y / Screen::size.y;
    if (box.Size() == output) return;
    // The clip of the last frame may still be set, and the black has to reach the bars outside the
    // canvas.
    easel.Clip(Pixels({0, 0}, output));
    easel.Fill(Colors::black, Blend::Normal);
}

void Painter::Paint(const DrawList& frame, bool still) {
    FitEasel();
    cache.BeginFrame(Screen::size * density, still);
    std::optional<Rect> clip;
    for (const DrawCommand& command : frame) {
        // The clip starts out empty, so the first command always sets its own; after that only a
        // change reaches the easel.
        if (std::exchange(clip, command.clip) != command.clip) Clip(command.clip);
        switch (command.kind) {
            case DrawCommand::Kind::Picture: PaintPicture(command); break;
            case DrawCommand::Kind::Glyph: PaintGlyph(command); break;
            case DrawCommand::Kind::Triangles: easel.Triangles(command, {origin, 0, Vec2{density}}); break;
            case DrawCommand::Kind::Fill: easel.Fill(command.style.color, command.style.blend); break;
        }
    }
    // Sends off the rasters that the pictures above have ordered, so it has to follow the last
    // command.
    cache.EndFrame();
}

void Painter::Clip(const Rect& clip) {
    easel.Clip(Pixels(origin + clip.min * density, glm::max(clip.Size() * density, 1.0f)));
}

void Painter::PaintPicture(const DrawCommand& command) {
    const PictureStyle& style = command.style;
    const Vec2 exact = glm::abs(command.size) * density, rounded = glm::round(exact);
    if (rounded.x < 1 || rounded.y < 1) return;
    // Leaves the magnification out, so that a picture being magnified keeps asking for the same
    // raster. At density 2 and magnification 1.25, a side of 125 covers 250 pixels but asks for
    // 200.
    const float resting = density / command.magnification;
    const Bitmap* bitmap =
        cache.Picture(*command.sprite, glm::max(glm::round(glm::abs(command.size) * resting), 1.0f),
                      style.sliceScale * resting, style.fleeting);
    if (!bitmap) return;

    // On whole pixels a raster of the right size stays sharp; between them, one that is stretched grows
    // smoothly.
    const bool snaps = Vec2(bitmap->size) == rounded && style.rotation == 0;
    const Vec2 size = snaps ? rounded : exact, topLeft = origin + command.position * density - size / 2.0f;
    easel.Draw(
        *bitmap,
        {snaps ? glm::round(topLeft) : topLeft, size, size / 2.0f, glm::lessThan(command.size, Vec2{0})},
        style);
}

void Painter::PaintGlyph(const DrawCommand& command) {
    constexpr float smallest = 3;
    const float resting = density / command.magnification, pixels = std::round(command.size.y * resting);
    if (pixels < smallest) return;
    const auto outline = static_cast<int>(std::ceil(command.outline * resting));
    const auto& raster = cache.Glyph(command.glyph, static_cast<int>(pixels), outline);
    if (!raster.bitmap) return;

    const Vec2 stretch = Vec2{command.size.x / command.size.y, 1} * command.magnification;
    const Vec2 pen = origin + command.position * density;
    // The outline widens the raster on every side, so it starts that much further up and left.
    // With a left of -2, an outline of 3 and no stretch, it starts at (-5, -3) from the pen, and
    // the pivot (5, 3) below turns it about the pen.
    const Vec2 topLeft = pen + Vec2{raster.left - outline, -outline} * stretch;
    const Vec2 size = Vec2(raster.bitmap->size) * stretch;
    if (IVec2(glm::round(size)) == raster.bitmap->size && command.style.rotation == 0)
        easel.Draw(*raster.bitmap, {glm::round(topLeft), raster.bitmap->size}, command.style);
    else
        easel.Draw(*raster.bitmap, {topLeft, size, pen - topLeft}, command.style);
}

}  // namespace Engine
