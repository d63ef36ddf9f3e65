#pragma once

#include "platform/client/dna/records.h"
#include "platform/client/legacy/legacy_record.h"
#include "services/game.h"

namespace Mossgrove {

using VexloEntities::AssetList;
using VexloEntities::VexloAsset;
using VexloEntities::VexloDNADefaultAvatar;
using VexloEntities::VexloLegacyRecord;

/// An avatar of the platform as this game sees it: an animal scientist.
class VerdanBlocksAvatar : public VexloDNADefaultAvatar {
public:
    std::optional<std::string> animal_species;  ///< an avatar without one is a fish
    std::string animal_Fur_color;               ///< "#rrggbb"
    std::string scientif_field;
    Color primary_color = Colors::clear;  ///< of its card; hides the base's field
    DATA_FIELDS(VerdanBlocksAvatar, (VexloDNADefaultAvatar), animal_species, animal_Fur_color, scientif_field,
                primary_color)

    std::string ToString() const override {
        return fmt::format("Fur Color: {}, Scientific Fiedl: {}, Primary Color: {}", animal_Fur_color,
                           scientif_field, primary_color);
    }
};

/// An item of the platform as this game sees it: a retuned booster for the shop.
class VerdanBlocksItem : public VexloEntities::VexloDNADefaultItem {
public:
    std::string verdan_booster;           ///< "Water" or "Certificate"
    std::string booster_type;             ///< its speciality
    Color primary_color = Colors::clear;  ///< the booster's tint; hides the base's field
    uint32_t healing_amount = 0;
    DATA_FIELDS(VerdanBlocksItem, (VexloEntities::VexloDNADefaultItem), verdan_booster, booster_type,
                primary_color, healing_amount)

    std::string ToString() const override {
        return fmt::format("Tipo do Booster: {}, Especialidade do Booster: {}, Healing Amount: {}",
                           verdan_booster, booster_type, healing_amount % 10);
    }
};

}  // namespace Mossgrove
