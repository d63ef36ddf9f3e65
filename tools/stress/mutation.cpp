/*
 * Damages valid inputs at random for the fuzzers. Mutate parses the text and, if it is JSON,
 * usually edits the parsed tree through ChangeValue, so the result still parses; otherwise
 * ChangeBytes works on the raw text. The two meet where a string inside the tree is picked, since
 * its characters go through ChangeBytes as well. Printable turns the outcome into something a
 * report can show.
 */
#include "mutation.h"

#include <nlohmann/json.hpp>

namespace Stress {
namespace {

using nlohmann::json;

// Each entry must be valid JSON by itself, because ChangeValue parses it with exceptions on. Many
// sit on the edge of a number type: 2147483647 is the largest 32-bit int and 2147483648 is one too
// many.
constexpr std::string_view oddValues[] = {"null",
                                          "true",
                                          "0",
                                          "1",
                                          "-1",
                                          "2",
                                          "7",
                                          "31",
                                          "33",
                                          "1000000",
                                          "2147483647",
                                          "-2147483648",
                                          "2147483648",
                                          "4294967295",
                                          "4294967296",
                                          "9223372036854775807",
                                          "18446744073709551616",
                                          "0.5",
                                          "1e38",
                                          "-1e308",
                                          R"("")",
                                          R"("0")",
                                          R"("\u0000")",
                                          R"("{}%s%n")",
                                          R"("<color=#")",
                                          R"("../scenes/3")",
                                          R"("levels/1")",
                                          R"("blocks/scrub")",
                                          R"("boosters/rain")",
                                          R"("#f80")",
                                          "[]",
                                          "{}",
                                          "[null]",
                                          "[0]",
                                          "[1,0]",
                                          "[[]]",
                                          "[{}]"};

// These go in as raw text and need not be valid in any format; \xff, for one, never occurs in
// UTF-8. The null byte carries its length, since a plain literal would end before it and give an
// empty piece.
constexpr std::string_view oddPieces[] = {"\"",
                                          "\\",
                                          ",",
                                          ":",
                                          ".",
                                          "=",
                                          "==",
                                          "&",
                                          "?",
                                          "#",
                                          "%",
                                          "%00",
                                          "/",
                                          "-",
                                          "_",
                                          "+",
                                          " ",
                                          "\n",
                                          {"\0", 1},
                                          "[",
                                          "{",
                                          "<",
                                          "0x",
                                          "ff",
                                          "\xff",
                                          "\xc3",
                                          "\xed\xa0\x80",
                                          "\xf0\x9f\x8c\xb3",
                                          "\\ud800",
                                          "&token=",
                                          "e999"};

/// Lengths, offsets and counts of the contract ABI, which are 64 hexadecimal digits each.
std::string OddWord(Dice& dice) {
    constexpr size_t digits = 64;
    std::string word(digits, dice.OneIn(3) ? 'f' : '0');
    // Redraws only the tail: half the time the last 0 to 2 digits, otherwise up to 63. Zeros
    // ending in "20" make 32, a believable offset, while a run of f's makes a huge one.
    for (size_t i = digits - dice.Below(dice.OneIn(2) ? size_t{3} : digits); i < digits; ++i)
        word[i] = "0128ef"[dice.Below(6)];
    return word;
}

void ChangeBytes(std::string& text, Dice& dice) {
    constexpr size_t stackBreakingDepth = 100'000;
    // The position may equal the size, so changes can also land at the very end, where a
    // replacement simply appends. An empty text gives position 0 and an empty piece, which the
    // cases below accept.
    const size_t at = dice.Below(text.size() + 1),
                 length = 1 + dice.Below(dice.OneIn(4) ? size_t{80} : size_t{4});
    const std::string piece = text.substr(dice.Below(text.size()), length);
    switch (dice.Below(9)) {
        case 0: text.replace(at, 1, 1, static_cast<char>(dice.Below(256))); break;
        case 1: text.replace(at, piece.size(), piece); break;
        case 2: text.insert(at, piece); break;
        case 3: text.erase(at, length); break;
        case 4: text.resize(at); break;
        case 5: text.insert(at, dice.Pick(oddPieces)); break;
        case 6: text.replace(at, 1, 1, "0123456789abcdef"[dice.Below(16)]); break;
        case 7:
            if (const size_t hex = text.find("0x"); hex != std::string::npos) {
                const std::string word = OddWord(dice);
                // Counts whole words after the "0x", so that a replacement starts on a word
                // boundary. With 192 digits there are 3 words, and drawing 1 replaces digits 64 to
                // 127. With less than one word, the new word takes the place of all that follows
                // the "0x". A text without "0x" is left as it was.
                const size_t words = (text.size() - hex - 2) / word.size();
                text.replace(hex + 2 + dice.Below(words) * word.size(), word.size(), word);
            }
            break;
        default: {
            // One time in 20 the nesting is deep enough to exhaust the stack of a reader that
            // recurses without a limit.
            const size_t depth = dice.OneIn(20) ? stackBreakingDepth : length;
            const size_t colon = text.find(':', at);
            if (colon == std::string::npos)
                text.insert(at, depth, piece.empty() ? '[' : piece[0]);
            else
                text.insert(colon + 1, std::string(depth, '[') + std::string(depth, ']') + ",\"was\":");
        }
    }
}

void Collect(json& value, std::vector<json*>& values) {
    // The value goes in before its members, so the list is never empty and the whole document can
    // be picked too.
    values.push_back(&value);
    if (value.is_structured())
        for (json& member : value) Collect(member, values);
}

void ChangeValue(json& document, Dice& dice) {
    // Collected afresh for every change, since an edit can move or destroy the values that older
    // pointers refer to.
    std::vector<json*> values;
    Collect(document, values);
    json& value = *dice.Pick(values);
    if (value.is_string() && !dice.OneIn(3)) {
        // The chances differ by type. A string has its characters changed two times in three. A
        // filled array repeats an element one time in three, loses one half the time and is
        // replaced otherwise; a filled object loses a member three times in four. Numbers,
        // booleans, nulls and empty containers are always replaced.
        ChangeBytes(value.get_ref<std::string&>(), dice);
    } else if (value.is_array() && !value.empty() && dice.OneIn(3)) {
        // The element is copied first, because push_back may move the storage it lies in.
        value.push_back(json(dice.Pick(value)));
    } else if (value.is_structured() && !value.empty() && !dice.OneIn(4)) {
        value.erase(std::next(value.begin(), dice.Below(std::ssize(value))));
    } else {
        // The picked value may be this one, one inside it or one around it, so a full copy is made
        // before the assignment overwrites anything.
        value = dice.OneIn(5) ? json(*dice.Pick(values)) : json::parse(dice.Pick(oddValues));
    }
}

}  // namespace

std::string Mutate(std::string text, Dice& dice) {
    // One change half the time, otherwise 2 to 5.
    const int changes = dice.OneIn(2) ? 1 : 2 + dice.Below(4);
    // Parsing without exceptions marks bad text as discarded. One valid document in three still
    // goes on to the byte changes, so that the parser itself is tried too.
    if (json document = json::parse(text, nullptr, false); !document.is_discarded() && !dice.OneIn(3)) {
        for (int i = 0; i < changes; ++i) ChangeValue(document, dice);
        // ChangeBytes can leave invalid UTF-8 in a string, on which a strict dump would throw;
        // here the bad bytes are replaced instead.
        return document.dump(-1, ' ', false, json::error_handler_t::replace);
    }
    for (int i = 0; i < changes; ++i) ChangeBytes(text, dice);
    return text;
}

std::string Printable(std::string_view bytes) {
    constexpr size_t longest = 2000;
    std::string text;
    // The byte is unsigned because isprint is undefined for negative values. The limit counts
    // bytes before escaping, so the text can be up to four times as long; a newline becomes \x0a.
    for (const unsigned char byte : bytes.substr(0, longest))
        text += std::isprint(byte) ? std::string(1, static_cast<char>(byte)) : fmt::format("\\x{:02x}", byte);
    return bytes.size() > longest ? text + "..." : text;
}

}  // namespace Stress
