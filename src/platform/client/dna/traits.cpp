#include "platform/client/dna/traits.h"

#include <boost/algorithm/string/predicate.hpp>

#include "engine/core/random.h"

namespace VexloConsts {

Engine::Color Palette::GetRandom() const {
    const int index = Engine::Random().Range(0, static_cast<int>(colors.size()));
    return GetColorByString(colors[static_cast<size_t>(index)]).value();
}

std::optional<Engine::Color> Palette::GetColorByString(std::string_view hex) const {
    for (const std::string_view entry : colors)
        if (boost::iequals(entry, hex)) return Engine::Color::FromHex(fmt::format("#{}", entry));
    return std::nullopt;
}

}  // namespace VexloConsts
