/*
 * Turns drawing in an object's coordinates into commands in screen points, appended to the list in
 * the order of the calls. Picture and Glyph leave out what is transparent or outside the clip;
 * nothing is painted here.
 */
#include "engine/graphics/draw_list.h"

namespace Engine {
namespace {

/// Screen points grow downwards, so an upright thing has a negative scale in y.
Vec2 ScreenSize(const Pose& toScreen, Vec2 size) { return size * toScreen.scale * Vec2{1, -1}; }

}  // namespace

void Brush::Picture(const Sprite& sprite, const Rect& where, PictureStyle style) const {
    // The pose is centred on the picture and includes its own rotation, so `pose.rotation` below
    // is the total.
    const Pose pose = toScreen.Then({where.Centre(), style.rotation});
    style.color.a *= alpha;
    if (style.color.a <= 0 || style.fill <= 0 ||
        !pose.Bounds(Rect::Around({0, 0}, where.Size())).Overlaps(clip))
        return;
    style.rotation = pose.rotation;
    // An upright picture has a negative y scale, but a border needs a positive one.
    style.sliceScale *= std::abs(pose.scale.y);
    list->push_back({.sprite = &sprite,
                     .position = pose.position,
                     .size = ScreenSize(pose, where.Size()),
                     .magnification = zoom,
                     .style = style,
                     .clip = clip});
}

void Brush::Glyph(char32_t glyph, Vec2 topLeft, float fontSize, Color color, float outline) const {
    color.a *= alpha;
    const Vec2 position = toScreen.Apply(topLeft), size = glm::abs(ScreenSize(toScreen, Vec2{fontSize}));
    // The box reaches one and a half font sizes each way from the top left, leaving room for the
    // glyph and its outline.
    if (color.a <= 0 || !Rect::Around(position, size * 3.0f).Overlaps(clip)) return;
    // The outline grows with the text: 2 at font size 20, drawn 40 high, becomes 4.
    list->push_back({.kind = DrawCommand::Kind::Glyph,
                     .glyph = glyph,
                     .outline = outline * size.y / fontSize,
                     .position = position,
                     .size = size,
                     .magnification = zoom,
                     .style = {.color = color, .rotation = toScreen.rotation},
                     .clip = clip});
}

void Brush::Triangles(std::span<const Vertex> vertices, const Sprite* texture, Blend blend) const {
    if (vertices.empty()) return;
    DrawCommand command{
        .kind = DrawCommand::Kind::Triangles, .sprite = texture, .style = {.blend = blend}, .clip = clip};
    // Position and alpha are worked into each vertex, since the command carries no pose.
    for (const auto& [position, uv, color] : vertices)
        command.vertices.push_back({toScreen.Apply(position), uv, color.WithAlpha(color.a * alpha)});
    list->push_back(std::move(command));
}

Brush Brush::InSpace() const {
    Brush brush = *this;
    brush.toScreen = spaceToScreen;
    return brush;
}

}  // namespace Engine
