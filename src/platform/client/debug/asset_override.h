#pragma once

#include <vector>

#include "platform/client/dna/record_fields.h"

namespace VexloServices {

/// What a developer wants changed in one kind of asset list.
struct ListOverride {
    /// Nothing stands for a JSON value that no field takes.
    using Value = std::variant<std::monostate, bool, uint32_t, std::string>;

    std::vector<int32_t> forced;                            ///< token ids to put first
    std::vector<std::pair<std::string, Value>> properties;  ///< of the first asset, by field name

    /// Skips names that the record does not have; skips and logs values that do not fit their fields.
    void SetProperties(const RecordFields& fields) const;
};

/// The override file that docs/platform-settings.md describes.
struct AssetOverride {
    ListOverride avatars, items;

    /// Throws a FormatError for a text of another form.
    static AssetOverride Parse(std::string_view json);
};

}  // namespace VexloServices
