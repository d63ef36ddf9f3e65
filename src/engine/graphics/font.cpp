/*
 * Opens the typeface through SDL_ttf once for each pair of pixel size and outline, and measures
 * and renders single glyphs with it. A pointer from AtSize is good only until its next call, which
 * may close every open size.
 */
#include "engine/graphics/font.h"

#include "engine/data/content.h"

namespace Engine {

Font::Font() {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

Font::~Font() {
    // Fonts have to be closed before the library shuts down, and the members would otherwise
    // outlive this body.
    sizes.clear();
    TTF_Quit();
}

TTF_Font* Font::AtSize(int pixels, int outline) {
    // A text that grows or shrinks passes through many sizes, and each open one holds memory.
    constexpr size_t mostOpen = 8;
    if (sizes.size() >= mostOpen && !sizes.contains({pixels, outline})) sizes.clear();
    auto& font = sizes[{pixels, outline}];
    if (font) return font.get();
    font.reset(TTF_OpenFont((Content().Folder() / "font.ttf").c_str(), pixels));
    if (!font) throw std::runtime_error(TTF_GetError());
    TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    TTF_SetFontOutline(font.get(), outline);
    return font.get();
}

float Font::Advance(char32_t character) {
    if (const auto known = advances.find(character); known != advances.end()) return known->second;
    constexpr int measuredAt = 1000;
    int advance = 0;
    TTF_GlyphMetrics32(AtSize(measuredAt, 0), character, nullptr, nullptr, nullptr, nullptr, &advance);
    // An advance of 550 pixels at size 1000 is kept as 0.55.
    return advances[character] = static_cast<float>(advance) / measuredAt;
}

std::pair<SurfaceHandle, int> Font::Render(char32_t character, int pixels, int outline) {
    TTF_Font* font = AtSize(pixels, outline);
    int left = 0;
    TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, nullptr, nullptr);
    // A glyph that reaches 2 pixels left of the pen gives -2, one that starts 3 to its right gives
    // 0.
    return {SurfaceHandle(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})),
            std::min(left, 0)};
}

}  // namespace Engine
