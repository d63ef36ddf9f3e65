#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace VexloEntities {

/// The base of the records that a DNA is decoded into. A filter fills the fields listed in DATA_FIELDS, of
/// the types bool, uint32_t, Color, std::string, or std::optional<std::string> where "unset" matters. The
/// chain reader owns the records that it hands out and knows them by identity: a copy is no asset.
class VexloAsset : public Engine::Tracked {
public:
    virtual std::string ToString() const = 0;
};

template <class T>
using AssetList = std::vector<Engine::Ref<T>>;

/// An avatar as the platform's default filter decodes it.
class VexloDNADefaultAvatar : public VexloAsset {
public:
    bool sex_bio = false, body_strength = false, body_type = false;
    std::string human_skin_color, human_hair_color, human_eye_color, hair_styles;
    Engine::Color primary_color = Engine::Colors::clear, secondary_color = Engine::Colors::clear;
    DATA_FIELDS(VexloDNADefaultAvatar, (), sex_bio, body_strength, body_type, human_skin_color,
                human_hair_color, human_eye_color, hair_styles, primary_color, secondary_color)

    std::string ToString() const override;
};

/// An item as the platform's default filter decodes it.
class VexloDNADefaultItem : public VexloAsset {
public:
    Engine::Color primary_color = Engine::Colors::clear, secondary_color = Engine::Colors::clear;
    std::string classical_element;
    uint32_t damage_nd = 0, range_nd = 0, power_nd = 0, magical_exp = 0;
    std::string weapon_material;
    DATA_FIELDS(VexloDNADefaultItem, (), primary_color, secondary_color, classical_element, damage_nd,
                range_nd, power_nd, magical_exp, weapon_material)

    std::string ToString() const override;
};

}  // namespace VexloEntities
