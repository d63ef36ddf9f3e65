/*
 * Reads a colour by turning names and short forms into longer hex text and leaving the rest to
 * Color::FromHex. Names are tried first; no name begins with "#", so hex text never matches one.
 */
#include "platform/client/utils/html_color.h"

#include <boost/algorithm/string/predicate.hpp>

namespace VexloUtils {
namespace {

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},    {"blue", "#0000ff"},      {"brown", "#a52a2a"},
    {"cyan", "#00ffff"},    {"darkblue", "#00008b"}, {"fuchsia", "#ff00ff"},   {"gray", "#808080"},
    {"green", "#008000"},   {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#ffa500"},  {"purple", "#800080"},   {"red", "#ff0000"},       {"silver", "#c0c0c0"},
    {"teal", "#008080"},    {"white", "#ffffff"},    {"yellow", "#ffff00"},
};

}  // namespace

std::optional<Engine::Color> ParseHtmlColor(std::string_view text) {
    for (const auto& [name, hex] : namedColors)
        if (boost::iequals(name, text)) return Engine::Color::FromHex(hex);

    // The sizes include the "#", so these are the forms with three or four digits.
    const bool isShort = text.starts_with('#') && (text.size() == 4 || text.size() == 5);
    // Any other text goes on unchanged, unknown names too, and FromHex decides the result.
    if (!isShort) return Engine::Color::FromHex(text);
    std::string doubled = "#";
    // Each digit is written twice: "#f80" becomes "#ff8800".
    for (const char digit : text.substr(1)) doubled.append(2, digit);
    return Engine::Color::FromHex(doubled);
}

}  // namespace VexloUtils
