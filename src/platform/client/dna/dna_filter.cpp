/*
 * Reads typed values out of a DNA, a text of '0' and '1' characters, by rules that come from JSON.
 * Fill writes the values into a record's fields and FilterDNA gathers them in a map; both rely on
 * Apply, which cuts out a rule's bits and turns them into a flag, number, colour or key. Fill
 * works with unsigned numbers and FilterDNA with signed ones. The ranges and choices of a rule are
 * checked only when it is applied, so a filter can load and still throw on a DNA.
 */
#include "platform/client/dna/dna_filter.h"

#include <boost/algorithm/string/predicate.hpp>

#include "engine/data/content.h"
#include "platform/client/utils/json.h"

namespace VexloServices {

using namespace VexloUtils;
using Engine::Color;

namespace {

using Rule = VexloDNAFilter::VexloDNAFilterItem;
using Choice = VexloDNAFilter::VexloDNAFilterMapPair;

constexpr int geneBits = 32, colorBits = 24;

// Takes a type by its name, in upper or lower case, or by its number. The loop needs the enum to
// run without gaps from 0 to Range, so a type added after Range would not be found. Text that
// matches nothing becomes Undefined, for which Apply writes no value.
VexloDNAType ParseType(std::string_view text) {
    for (int number = 0; number <= static_cast<int>(VexloDNAType::Range); ++number) {
        const auto type = static_cast<VexloDNAType>(number);
        if (boost::iequals(text, Engine::NameOf(type)) || Convert::ParseInt32(text) == number) return type;
    }
    return VexloDNAType::Undefined;
}

/// A value of the wrong form is kept as nothing: it is an error only when a DNA gets as far as that choice.
Choice ParseChoice(const Json& pair) {
    Choice choice{.key = TextMember(pair, "key").value_or("")};
    const Json* value = Member(pair, "value");
    if (!value) return choice;
    if (const auto number = AsInteger<int64_t>(*value)) choice.value = *number;
    // Elements after the second are ignored: [3, 7, 9] gives the bounds 3 and 7.
    if (value->is_array() && value->size() >= 2) {
        const auto min = AsInteger<int64_t>(value->at(0)), max = AsInteger<int64_t>(value->at(1));
        if (min && max) choice.value = std::pair(*min, *max);
    }
    return choice;
}

[[noreturn]] void Refuse(const Rule& rule, std::string_view reason) {
    throw FormatError(fmt::format("the DNA rule \"{}\" {}", rule.id, reason));
}

uint32_t ReadBits(const Rule& rule, std::string_view dna) {
    // The upper limit keeps the bits within the 32-bit result.
    if (rule.length < 1 || rule.length > geneBits) Refuse(rule, "must read 1 to 32 bits");
    // Gene 2, start 4 and length 8 give 32 * 2 + 4 = 68, so characters 68 to 75 are read and the
    // DNA needs at least 76. The sum is made in 64 bits so that a large gene number cannot
    // overflow. A rule may run on into the next gene.
    const int64_t first = int64_t{geneBits} * rule.gene + rule.start;
    if (first < 0 || first + rule.length > std::ssize(dna))
        Refuse(rule, fmt::format("lies outside a DNA of {} bits", dna.size()));

    uint32_t number = 0;
    for (const char bit : dna.substr(static_cast<size_t>(first), static_cast<size_t>(rule.length))) {
        if (bit != '0' && bit != '1') Refuse(rule, "met a character that is not a bit");
        // The first character becomes the highest bit: "101" goes through 1 and 2 to 5.
        number = number << 1 | (bit == '1' ? 1U : 0U);
    }
    return number;
}

Color ToColor(const Rule& rule, uint32_t bits) {
    if (rule.length < colorBits) Refuse(rule, "has too few bits for a colour");
    // Keeps the first 24 of the bits read. With 32 bits of 0xff800040 the shift is 8, leaving
    // 0xff8000 and channels of 1, about 0.5 and 0.
    const uint32_t rgb = bits >> (rule.length - colorBits);
    const auto channel = [&](int shift) { return static_cast<float>(rgb >> shift & 0xff) / 255; };
    return {channel(16), channel(8), channel(0), 1};
}

template <class Number>
bool Matches(const Rule& rule, const Choice& choice, Number number) {
    if (rule.type == VexloDNAType::Map) {
        const auto* value = std::get_if<int64_t>(&choice.value);
        // What is in range depends on `Number`: a map value of -1 is refused for Fill, 4294967295
        // for FilterDNA.
        if (!value || !std::in_range<Number>(*value))
            Refuse(rule, "has a value that is not a 32-bit integer");
        return *value == number;
    }
    const auto* bounds = std::get_if<std::pair<int64_t, int64_t>>(&choice.value);
    if (!bounds) Refuse(rule, "has a range that is not two integers");
    // Both bounds belong to the range, and the comparison is made in 64 bits.
    return bounds->first <= number && number <= bounds->second;
}

template <class Number>
std::optional<std::string> Choose(const Rule& rule, Number number) {
    // The first match wins, so with overlapping ranges the order of the choices matters, and a
    // malformed choice behind the match goes unnoticed.
    for (const Choice& choice : rule.values)
        if (Matches(rule, choice, number)) return choice.key;
    return std::nullopt;
}

/// Hands `write` the rule's value, unless the field at hand does not `take` a value of that type.
template <class Number, class Takes, class Write>
void Apply(const Rule& rule, std::string_view dna, Takes takes, Write write) {
    // Comes before the switch, so even an Undefined rule throws when its bits lie outside the DNA.
    const uint32_t bits = ReadBits(rule, dna);
    // The sign matters only for a full 32 bits: 32 ones are -1 as int32_t, while 8 ones are 255
    // either way.
    const auto number = static_cast<Number>(bits);
    switch (rule.type) {
        case VexloDNAType::Undefined: break;
        // True only for exactly 1: a two-bit "11" is 3 and gives false.
        case VexloDNAType::Bool: write(bits == 1); break;
        case VexloDNAType::Int: write(number); break;
        case VexloDNAType::Color:
            if (takes(Color())) write(ToColor(rule, bits));
            break;
        case VexloDNAType::Map:
        case VexloDNAType::Range:
            if (!takes(std::string())) break;
            // When no choice matches, nothing is written and the target keeps what it had.
            if (const auto key = Choose(rule, number)) write(*key);
    }
}

}  // namespace

VexloDNAFilter::VexloDNAFilter(std::string_view json) {
    const Json list = ParseJson(json);
    if (!list.is_array()) throw FormatError("a DNA filter is an array of rules");
    for (const Json& item : list) {
        Rule rule{.id = TextMember(item, "id").value_or(""),
                  .type = ParseType(TextMember(item, "type").value_or("")),
                  .gene = IntMember(item, "gene"),
                  .start = IntMember(item, "start"),
                  .length = IntMember(item, "length")};
        for (const Json& pair : ArrayMember(item, "values")) rule.values.push_back(ParseChoice(pair));
        rules.push_back(std::move(rule));
    }
}

VexloDNAFilter VexloDNAFilter::FromResource(const std::string& path) {
    const auto text = Engine::Content().ReadText(path + ".json");
    if (!text) throw FormatError(fmt::format("there is no DNA filter \"{}\"", path));
    return VexloDNAFilter(*text);
}

VexloDNAFilter VexloDNAFilter::DefaultAvatarFilter() {
    return FromResource("vexlo-common-files/filters/vexlo-avatar");
}

VexloDNAFilter VexloDNAFilter::DefaultItemFilter() {
    return FromResource("vexlo-common-files/filters/vexlo-item");
}

void VexloDNAFilter::Fill(const RecordFields& fields, std::string_view dna) const {
    for (const Rule& rule : rules) {
        const auto found = fields.find(rule.id);
        // Skipped before its bits are read, so a rule for an unknown field cannot fail here,
        // whereas FilterDNA applies it.
        if (found == fields.end()) continue;
        const RecordField& field = found->second;
        Apply<uint32_t>(
            rule, dna, [&]<class T>(const T&) { return field.Takes<T>(); },
            [&](const auto& value) { field.Set(value); });
    }
}

std::map<std::string, VexloDNAFilter::Trait> VexloDNAFilter::FilterDNA(std::string_view dna) const {
    std::map<std::string, Trait> traits;
    for (const Rule& rule : rules) {
        const auto add = [&](const auto& value) {
            // Only values that are written count: two rules may share an id as long as no more
            // than one of them yields a value. In Fill a later rule simply sets the field again.
            if (!traits.emplace(rule.id, value).second) Refuse(rule, "is there twice");
        };
        Apply<int32_t>(
            rule, dna, [](const auto&) { return true; }, add);
    }
    return traits;
}

}  // namespace VexloServices
