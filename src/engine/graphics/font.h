#pragma once

#include <SDL_ttf.h>

#include <map>
#include <unordered_map>

#include "engine/core/per_launch.h"
#include "engine/graphics/rasteriser.h"

namespace Engine {

/// The game's one typeface.
class Font : public Service<Font> {
public:
    /// In font sizes: from one line to the next, and from a glyph's top to the middle of its small letters.
    static constexpr float lineHeight = 1.2f, middle = 0.65f;

    Font();
    ~Font();

    /// How far a character moves the pen, in font sizes.
    float Advance(char32_t character);
    /// A white glyph, and how far its left edge lies from the pen. With `outline`, only its outline.
    std::pair<SurfaceHandle, int> Render(char32_t character, int pixels, int outline);

private:
    TTF_Font* AtSize(int pixels, int outline);

    std::map<std::pair<int, int>, Handle<TTF_Font, TTF_CloseFont>> sizes;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace Engine
