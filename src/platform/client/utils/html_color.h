#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

namespace VexloUtils {

/// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or the name of a basic colour, in any letter case.
std::optional<Engine::Color> ParseHtmlColor(std::string_view text);

}  // namespace VexloUtils
