#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace Engine {

/// A component that draws. In the world, a higher `sortingOrder` is in front; under a Canvas, and among
/// equals, whatever comes later in the hierarchy is.
class Drawable : public Component {
public:
    int sortingOrder = 0;
    DATA_FIELDS(Drawable, (Component), sortingOrder)

    virtual void Draw(const Brush& brush) const = 0;
};

/// A drawable with a tint.
class Graphic : public Drawable {
public:
    Color color;
    /// What there-and-back tweens add to the tint for the moment.
    Vec4 flash{0};
    DATA_FIELDS(Graphic, (Drawable), color)

    /// The tint with its flash. A channel pushed past 1 shows by dimming the other two.
    Color DrawnColor() const;
};

/// A graphic that shows one sprite, which an Animator can change.
class SpriteGraphic : public Graphic {
public:
    Ref<Sprite> sprite;
    DATA_FIELDS(SpriteGraphic, (Graphic), sprite)
};

/// A sprite in the world.
class SpriteRenderer : public SpriteGraphic {
public:
    Vec2 size{0};     ///< in world units; zero for the sprite's own size
    Vec2 padding{0};  ///< drawn beyond `size` on each side, for a frame round something of that size
    Vec2 offset{0};
    DATA_FIELDS(SpriteRenderer, (SpriteGraphic), size, padding, offset)

    /// Where it is in the world, without wobble or padding.
    Rect Bounds() const;
    void Draw(const Brush& brush) const override;

private:
    Rect LocalRect() const;
};

}  // namespace Engine
