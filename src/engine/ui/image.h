#pragma once

#include "engine/graphics/graphic.h"

namespace Engine {

/// A finish for an image: it shines in this colour, on top of its tint.
class Material : public Asset {
public:
    Color glow = Colors::clear;
    DATA_FIELDS(Material, (Asset), glow)
};

/// A sprite that fills its object's rectangle. A sliced sprite stretches only its middle.
class Image : public SpriteGraphic {
public:
    bool preserveAspect = false;
    float fillAmount = 1;  ///< the share that is shown, from the left
    float overlay = 0;     ///< how far it is lit up towards white
    Ref<Material> material;
    bool blocksTaps = false;  ///< keeps taps from whatever is behind, as a panel should
    bool maskable = true;
    DATA_FIELDS(Image, (SpriteGraphic), preserveAspect, fillAmount, overlay, material, blocksTaps, maskable)

    void Draw(const Brush& brush) const override;
};

}  // namespace Engine
