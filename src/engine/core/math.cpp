/*
 * Reads colours from hex text and does the arithmetic of poses: a point is scaled, then turned,
 * then moved, and Unapply undoes these steps in reverse order.
 */
#include "engine/core/math.h"

#include <charconv>
#include <cmath>

namespace Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    Vec4 channels{1};
    for (size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const char* digits = &text[1 + 2 * i];
        unsigned value = 0;
        // A pair such as "1g" stops after one digit, so the pointer falls short and the text is
        // refused.
        if (std::from_chars(digits, digits + 2, value, 16).ptr != digits + 2) return std::nullopt;
        channels[static_cast<int>(i)] = static_cast<float>(value) / 255;
    }
    return FromVector(channels);
}

Vec2 Rotated(Vec2 v, float degrees) {
    if (degrees == 0) return v;
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine};
}

Vec2 Pose::Unapply(Vec2 point) const {
    const Vec2 turned = Rotated(point - position, -rotation);
    // An axis of scale 0 has no inverse; it gives 0 instead of dividing by zero.
    return {scale.x == 0 ? 0 : turned.x / scale.x, scale.y == 0 ? 0 : turned.y / scale.y};
}

Pose Pose::Then(const Pose& local) const {
    // A mirror in one axis reverses turning: under scale (-1, 1) a child's 30 degrees count as
    // -30. Two mirrors cancel out.
    const bool mirrored = scale.x * scale.y < 0;
    return {Apply(local.position), rotation + (mirrored ? -local.rotation : local.rotation),
            scale * local.scale};
}

Rect Pose::Bounds(const Rect& local) const {
    Rect bounds{Apply(local.min), Apply(local.min)};
    for (const Vec2 corner : {local.max, Vec2{local.min.x, local.max.y}, Vec2{local.max.x, local.min.y}}) {
        const Vec2 posed = Apply(corner);
        bounds = {glm::min(bounds.min, posed), glm::max(bounds.max, posed)};
    }
    return bounds;
}

}  // namespace Engine
