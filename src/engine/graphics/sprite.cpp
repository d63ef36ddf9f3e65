/*
 * Loads a sprite from SVG text, taking its size and borders from the root element by plain text
 * search, not by parsing XML. No text gives null, and a width or height that is not positive
 * throws a DataError.
 */
#include "engine/graphics/sprite.h"

#include <sstream>

#include "engine/data/content.h"

namespace Engine {
namespace {

/// The four numbers of an attribute of the root element, or zeros.
Vec4 RootNumbers(const std::string& svg, const std::string& attribute) {
    // The leading space stops a match at the end of a longer name.
    const size_t root = svg.find("<svg"), at = svg.find(' ' + attribute + "=\"", root);
    Vec4 numbers{0};
    if (at < svg.find('>', root)) {
        constexpr size_t longestValue = 80;
        // Numbers are parted by spaces; those missing stay zero.
        std::istringstream(svg.substr(svg.find('"', at) + 1, longestValue)) >> numbers[0] >> numbers[1] >>
            numbers[2] >> numbers[3];
    }
    return numbers;
}

}  // namespace

std::unique_ptr<Sprite> Sprite::FromFile(const std::string& id) {
    const std::string path = "art/" + id + ".svg";
    auto svg = Content().ReadText(path);
    if (!svg) return nullptr;
    auto sprite = std::make_unique<Sprite>();
    const Vec4 viewBox = RootNumbers(*svg, "viewBox");
    // A viewBox of "0 0 64 32" gives a size of 64 by 32.
    sprite->size = {viewBox[2], viewBox[3]};
    if (sprite->size.x <= 0 || sprite->size.y <= 0)
        throw DataError(fmt::format("data/{}:1: no viewBox", path));
    sprite->slice = RootNumbers(*svg, "data-slice");
    sprite->svg = std::move(*svg);
    return sprite;
}

}  // namespace Engine
