#pragma once

#include <vector>

#include "platform/client/dna/record_fields.h"
#include "platform/client/utils/convert.h"

namespace VexloServices {

enum class VexloDNAType { Undefined, Bool, Int, Map, Color, Range };
DATA_ENUM(VexloDNAType, Undefined, Bool, Int, Map, Color, Range)

/// Rules that say which bits of a DNA hold which trait. The DNA is a text of "0" and "1", in genes of 32
/// bits. A filter text that is not a list of rules, and a rule that does not fit the DNA, throw a
/// FormatError.
class VexloDNAFilter {
public:
    /// One choice of a Map rule, whose value is a number, or of a Range rule, whose value is [min, max].
    struct VexloDNAFilterMapPair {
        std::variant<std::monostate, int64_t, std::pair<int64_t, int64_t>> value;
        std::string key;
    };

    struct VexloDNAFilterItem {
        std::string id;  ///< the name of the field that it fills
        VexloDNAType type = VexloDNAType::Undefined;
        int gene = 0, start = 0, length = 0;
        std::vector<VexloDNAFilterMapPair> values;
    };

    using Trait = std::variant<bool, int32_t, std::string, Engine::Color>;

    explicit VexloDNAFilter(std::string_view json);
    /// Reads the filter in data/<path>.json; a missing file is a FormatError too.
    static VexloDNAFilter FromResource(const std::string& path);
    static VexloDNAFilter DefaultAvatarFilter();
    static VexloDNAFilter DefaultItemFilter();

    /// A new record. Rules that name no field of it, or one of another type, are skipped.
    template <class T>
    T FilterDNA(std::string_view dna) const {
        T record;
        Fill(FieldsOf(record), dna);
        return record;
    }

    /// The traits by rule id, without a record type. Numbers are signed here.
    std::map<std::string, Trait> FilterDNA(std::string_view dna) const;

private:
    void Fill(const RecordFields& fields, std::string_view dna) const;

    std::vector<VexloDNAFilterItem> rules;
};

}  // namespace VexloServices
