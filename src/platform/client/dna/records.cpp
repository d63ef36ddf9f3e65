#include "platform/client/dna/records.h"

namespace VexloEntities {

std::string VexloDNADefaultAvatar::ToString() const {
    const auto word = [](bool value) { return value ? "True" : "False"; };
    return fmt::format(
        "sex_bio: {} | body_strength: {} | human_skin_color: {} | human_hair_color: {} | "
        "human_eye_color: {} | hair_styles: {} | primary_color: {} | secondary_color: {}",
        word(sex_bio), word(body_strength), human_skin_color, human_hair_color, human_eye_color, hair_styles,
        primary_color, secondary_color);
}

std::string VexloDNADefaultItem::ToString() const {
    return fmt::format(
        "classical_element: {} | damage_nd: {} | range_nd: {} | power_nd: {} | "
        "magical_exp: {} | weapon_material: {} | primary_color: {} | secondary_color: {}",
        classical_element, damage_nd, range_nd, power_nd, magical_exp, weapon_material, primary_color,
        secondary_color);
}

}  // namespace VexloEntities
