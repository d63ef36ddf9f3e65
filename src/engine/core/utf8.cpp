/*
 * Converts between UTF-8 and whole code points. Decode goes on after bad bytes and puts a
 * replacement in their place, so broken text does not make it fail.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace Engine::Utf8 {

std::u32string Decode(std::string_view text) {
    constexpr char32_t replacement = 0xfffd, last = 0x10ffff;
    std::u32string characters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading ones give the length: none for a single byte, two to four for longer
        // characters, one for a stray following byte.
        const int ones = std::countl_one(lead);
        char32_t character = lead & (0x7fU >> ones);
        int missing = ones == 0 ? 0 : ones - 1;
        for (; missing > 0 && i < text.size() && (text[i] & 0xc0) == 0x80; --missing)
            character = character << 6 | (text[i++] & 0x3f);
        const bool sound = missing == 0 && ones != 1 && ones <= 4 && character <= last;
        characters += sound ? character : replacement;
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // For U+00E9 one byte follows: the marker's low byte is 0xc0, so the text gets 0xc3, then
        // 0xa9.
        const unsigned marker = following == 0 ? 0 : 0xff80U >> following;
        text += static_cast<char>(marker | character >> 6 * following);
        while (following-- > 0) text += static_cast<char>(0x80 | (character >> 6 * following & 0x3f));
    }
    return text;
}

}  // namespace Engine::Utf8
