#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/core/math.h"

/// The vocabularies of the default filters' texts.
namespace VexloEnums {

enum class SexEnum { Male, Female };
enum class BodyFatEnum { Thin, Fat };
enum class BodyMusclesEnum { Wimp, Muscular };
enum class HairStyleEnum { Afro, Asymmetrical, Braids, BuzzCut, Dreadlocks, Long, Ponytail, Short };
enum class ElementEnum { Air, Earth, Water, Fire };
enum class TipMaterialEnum { Wood, Bone, Flint, Obsidian };

}  // namespace VexloEnums

namespace VexloConsts {

/// A fixed list of colours, each six lower-case hexadecimal digits.
struct Palette {
    std::span<const std::string_view> colors;

    Engine::Color GetRandom() const;
    /// Nothing for a colour that is not in the list.
    std::optional<Engine::Color> GetColorByString(std::string_view hex) const;
};

inline constexpr std::string_view HColors[] = {"b1b1b1", "070504", "341c0d", "62422e",
                                               "914329", "cd622b", "ad7b41", "e4b877"};
inline constexpr std::string_view SkinColors[] = {"f9d4ab", "efd2c4", "e2c6c2", "e0d0bb", "ebb77d", "dca788",
                                                  "cda093", "ccab80", "c58351", "b37652", "81574b", "8a6743",
                                                  "7a3e10", "5c2a19", "472422", "362714"};
inline constexpr std::string_view EyeColors[] = {"b5d6e0", "90b4ca", "a7ad7f", "7c8b4f",
                                                 "c4a05f", "a97e33", "7a3411", "3d0d04"};

inline constexpr Palette NaturalHairColors{HColors}, NaturalSkinColors{SkinColors},
    NaturalEyeColors{EyeColors};

}  // namespace VexloConsts
