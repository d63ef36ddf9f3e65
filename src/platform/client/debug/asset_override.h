#pragma once

#include <vector>

#include "platform/client/dna/record_fields.h"

namespace VexloServices {

/// The token ids to put at the front of each list.
struct ForcedAssets {
    std::vector<int32_t> avatars, items;
};

/// Values for the fields of a record, by name.
struct PropertyOverride {
    /// Nothing stands for a JSON value that no field takes.
    using Value = std::variant<std::monostate, bool, uint32_t, std::string>;

    std::vector<std::pair<std::string, Value>> properties;

    /// Skips names that the record does not have; skips and logs values that do not fit their fields.
    void SetProperties(const RecordFields& fields) const;
};

/// The override file that docs/platform-settings.md describes.
struct AssetOverride {
    ForcedAssets forced_assets;
    PropertyOverride first_avatar_property_override, first_item_property_override;

    /// Throws a FormatError for a text of another form.
    static AssetOverride Parse(std::string_view json);
};

}  // namespace VexloServices
