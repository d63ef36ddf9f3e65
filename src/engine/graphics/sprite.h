#pragma once

#include "engine/core/math.h"
#include "engine/data/asset.h"

namespace Engine {

/// A picture: the file data/art/<id>.svg. Its pivot is its centre.
class Sprite : public Asset {
public:
    DATA_FIELDS(Sprite, (Asset))
    static std::unique_ptr<Sprite> FromFile(const std::string& id);

    /// In the world, this many units of a drawing are one unit.
    static constexpr float unitsPerWorldUnit = 100;

    /// In the drawing's own units.
    Vec2 Size() const { return size; }
    Vec2 WorldSize() const { return size / unitsPerWorldUnit; }
    /// The borders that keep their size when it is stretched (the root's data-slice): left, top, right,
    /// bottom.
    Vec4 Slice() const { return slice; }
    bool IsSliced() const { return slice != Vec4{0}; }
    const std::string& Svg() const { return svg; }

private:
    std::string svg;
    Vec2 size{0};
    Vec4 slice{0};
};

}  // namespace Engine
