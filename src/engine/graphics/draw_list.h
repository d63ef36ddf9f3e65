#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

class Sprite;

enum class Blend { Normal, Add, Multiply };

struct Vertex {
    Vec2 position{0}, uv{0};
    Color color;
    bool operator==(const Vertex&) const = default;
};

struct PictureStyle {
    Color color;
    Blend blend = Blend::Normal;
    float rotation = 0;
    float fill = 1;         ///< the share that is shown, from the left
    float sliceScale = 1;   ///< local units for one unit of a sliced picture's border
    bool fleeting = false;  ///< not worth a sharp raster of its own size
    bool operator==(const PictureStyle&) const = default;
};

/// One thing to paint, in screen points.
struct DrawCommand {
    enum class Kind { Picture, Glyph, Triangles, Fill };

    Kind kind = Kind::Picture;
    const Sprite* sprite = nullptr;
    char32_t glyph = 0;
    float outline = 0;
    /// A picture's centre and size, negative where it is mirrored; a glyph's top left and font size.
    Vec2 position{0}, size{0};
    /// How much of that size is a passing zoom, for which no new raster is made.
    float magnification = 1;
    PictureStyle style;
    Rect clip;
    std::vector<Vertex> vertices;

    bool operator==(const DrawCommand&) const = default;
};

/// A whole frame, back to front. Two equal lists paint the same pixels.
using DrawList = std::vector<DrawCommand>;

/// What a Drawable draws with, in its object's own coordinates.
struct Brush {
    DrawList* list = nullptr;
    Pose toScreen;       ///< from the object
    Pose spaceToScreen;  ///< from the world or canvas that the object is in
    float zoom = 1;
    float alpha = 1;
    Rect clip = Screen::bounds;

    void Picture(const Sprite& sprite, const Rect& where, PictureStyle style = {}) const;
    void Glyph(char32_t glyph, Vec2 topLeft, float fontSize, Color color, float outline) const;
    /// Three vertices a triangle; texture coordinates start at the bottom left.
    void Triangles(std::span<const Vertex> vertices, const Sprite* texture,
                   Blend blend = Blend::Normal) const;
    /// The same brush for positions in the world or on the canvas.
    Brush InSpace() const;
};

}  // namespace Engine
