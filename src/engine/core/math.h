#pragma once

#include <fmt/format.h>
#include <glm/glm.hpp>

#include <optional>
#include <string_view>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;

/// A colour or a tint, each channel from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> FromHex(std::string_view text);
    static Color FromVector(Vec4 v) { return {v.r, v.g, v.b, v.a}; }
    Vec4 ToVector() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, clear{0, 0, 0, 0}, grey{0.5f, 0.5f, 0.5f, 1},
    red{1, 0, 0, 1}, green{0, 1, 0, 1};
}

namespace Directions {
inline constexpr Vec2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
}

/// A box whose sides follow the axes.
struct Rect {
    Vec2 min{0}, max{0};

    static Rect Around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    Vec2 Size() const { return max - min; }
    Vec2 Extents() const { return Size() * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    /// Boxes that only touch do not overlap.
    bool Overlaps(const Rect& o) const {
        return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
    }
    Rect Intersection(const Rect& o) const { return {glm::max(min, o.min), glm::min(max, o.max)}; }
    bool operator==(const Rect&) const = default;
};

/// Turns a vector anticlockwise.
Vec2 Rotated(Vec2 v, float degrees);

/// Where something stands, how it is turned (degrees, anticlockwise) and how large it is.
struct Pose {
    Vec2 position{0};
    float rotation = 0;
    Vec2 scale{1};

    Vec2 Apply(Vec2 point) const { return position + Rotated(point * scale, rotation); }
    Vec2 Unapply(Vec2 point) const;
    /// The pose of a child that stands at `local` within this one.
    Pose Then(const Pose& local) const;
    /// The smallest box round `local` once it is posed.
    Rect Bounds(const Rect& local) const;
};

/// The screen is a canvas of fixed size, whatever the window. A *screen point* is in its pixels, from the
/// top left; objects under a Canvas measure from its centre, with y upwards.
namespace Screen {
inline constexpr int width = 1080, height = 1920;
inline constexpr Vec2 size{width, height};
inline constexpr Rect bounds{{0, 0}, size};
}  // namespace Screen

}  // namespace Engine

template <>
struct fmt::formatter<Engine::Vec2> : fmt::formatter<std::string_view> {
    auto format(Engine::Vec2 v, format_context& out) const {
        return fmt::format_to(out.out(), "({:.2f}, {:.2f})", v.x, v.y);
    }
};

template <>
struct fmt::formatter<Engine::Color> : fmt::formatter<std::string_view> {
    auto format(Engine::Color c, format_context& out) const {
        return fmt::format_to(out.out(), "RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a);
    }
};
