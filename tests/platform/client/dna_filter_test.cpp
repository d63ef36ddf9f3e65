/*
 * Builds filters from JSON rules and applies them to DNA given as a string of binary digits. A
 * rule picks a run of bits by gene, start and length, turns it into a value by its type and puts
 * that into the field named by its id. With a record type the values fill its fields; without one
 * they come back in a map by id. Malformed filter text is refused on construction, an ill-fitting
 * rule when it is applied.
 */
#include "platform/client/dna/dna_filter.h"

#include "platform/client/dna/records.h"
#include "platform/client/dna/traits.h"
#include "support/test_game.h"

namespace VexloServices {
namespace {

using namespace VexloEntities;
using namespace VexloUtils;
using Engine::Color;

struct Creature : VexloDNADefaultItem {
    bool flag = false;
    // Optional, so that a choice with an empty key can be told from no match.
    std::optional<std::string> kind;
    // Shares its name with a field of the base, to show which of the two a rule fills.
    Color primary_color = Engine::Colors::clear;
    DATA_FIELDS(Creature, (VexloDNADefaultItem), flag, kind, primary_color)
};

// Sixteen digits give 64 bits, or two genes of 32: 73000000 is gene 0 and ff003380 is gene 1.
const std::string dna = Convert::HexStringToBinary("73000000ff003380");

std::string Rule(std::string_view id, std::string_view type, int gene, int start, int length,
                 std::string_view values = "") {
    return fmt::format(R"({{"id":"{}","type":"{}","gene":{},"start":{},"length":{},"values":[{}]}})", id,
                       type, gene, start, length, values);
}

template <class... Rules>
VexloDNAFilter Filter(const Rules&... rules) {
    return VexloDNAFilter(fmt::format("[{}]", fmt::join(std::vector<std::string>{rules...}, ",")));
}

Creature Decode(const std::string& rule) { return Filter(rule).FilterDNA<Creature>(dna); }

TEST(DnaFilter, ReadsFlagsNumbersAndColours) {
    // Gene 0 begins 0111 0011. The first two bits, 01, are 1 and set the flag; the next two, 11,
    // are 3 and do not.
    EXPECT_TRUE(Decode(Rule("flag", "Bool", 0, 0, 2)).flag);
    EXPECT_FALSE(Decode(Rule("flag", "Bool", 0, 2, 2)).flag);
    EXPECT_EQ(Decode(Rule("power_nd", "Int", 1, 0, 32)).power_nd, 0xff003380);
    // The type may be given as a number, and the run may cross into the next gene: four zeros end
    // gene 0 and four ones begin gene 1.
    EXPECT_EQ(Decode(Rule("power_nd", "2", 0, 28, 8)).power_nd, 0x0fU);

    const Creature creature = Decode(Rule("primary_color", "Color", 1, 0, 32));
    // Three bytes are used: ff is 1, 00 is 0 and 33 is 51 / 255 = 0.2. The fourth byte, 80, does
    // not become the alpha.
    EXPECT_EQ(creature.primary_color, (Color{1, 0, 0.2f, 1}));
    EXPECT_EQ(creature.VexloDNADefaultItem::primary_color, Engine::Colors::clear);
}

TEST(DnaFilter, TakesTheFirstChoiceThatMatches) {
    const struct {
        const char *type, *values;
        std::optional<std::string> kind;
    } rows[] = {
        {"Map", R"({"value":2,"key":"a"},{"value":3,"key":"b"},{"value":3,"key":"c"})", "b"},
        {"MAP", R"({"value":3,"key":""},{"value":"never reached"})", ""},
        {"Map", R"({"value":2,"key":"a"})", std::nullopt},
        {"range", R"({"value":[0,2],"key":"a"},{"value":[3,3],"key":"b"},{"value":[0,9],"key":"c"})", "b"},
        {"Range", R"({"value":[-1,4294967296],"key":"a"})", "a"},
        {"Range", R"({"value":[4,9],"key":"a"})", std::nullopt},
        {"Text", R"({"value":3,"key":"a"})", std::nullopt},
        {"Int", "", std::nullopt},
        {"Color", "", std::nullopt},
    };
    // Bits 4 to 7 of gene 0 are 0011, so the number to match is 3. Both ends of a range belong to
    // it, as [3,3] shows, and its bounds may lie outside 32 bits. Types that cannot fill a text
    // field leave it unset.
    for (const auto& [type, values, kind] : rows)
        EXPECT_EQ(Decode(Rule("kind", type, 0, 4, 4, values)).kind, kind) << type << values;
}

TEST(DnaFilter, FailsOnARuleThatDoesNotFitUnlessItNamesNoField) {
    // The first rule would end at bit 32 + 31 + 2 = 65 of 64. Gene 1 << 27 starts at bit 2^32,
    // which would wrap round to 0 in 32-bit arithmetic and seem to fit.
    for (const std::string& rule :
         {Rule("flag", "Bool", 1, 31, 2), Rule("flag", "Text", 2, 0, 1), Rule("flag", "Bool", 0, 0, 0),
          Rule("flag", "Bool", 0, 0, 33), Rule("flag", "Bool", 0, -1, 1), Rule("flag", "Bool", 1 << 27, 0, 1),
          Rule("primary_color", "Color", 0, 0, 23), Rule("kind", "Map", 0, 0, 4, R"({"value":-1})"),
          Rule("kind", "Range", 0, 0, 4, R"({"value":[1]})")})
        EXPECT_THROW(Decode(rule), FormatError) << rule;
    // Ids are matched with their case, so "Flag" names no field here and its impossible gene 9
    // does no harm.
    EXPECT_NO_THROW(Decode(Rule("Flag", "Bool", 9, 0, 1)));
    for (const char* text : {"", "{}", "[1]", R"([{"gene":"one"}])"})
        EXPECT_THROW(VexloDNAFilter{text}, FormatError) << text;
}

TEST(DnaFilter, WithoutARecordNumbersAreSignedAndIdsMayNotRepeat) {
    const std::string number = Rule("n", "Int", 1, 0, 32);
    const auto traits =
        Filter(number, Rule("m", "Map", 1, 0, 32, R"({"value":-16764032,"key":"low"})")).FilterDNA(dna);
    // The bits ff003380 are 4278203264 unsigned; less 2^32 that is -16764032. The map rule
    // compares with the same signed number.
    EXPECT_EQ(std::get<int32_t>(traits.at("n")), -16764032);
    EXPECT_EQ(std::get<std::string>(traits.at("m")), "low");
    EXPECT_THROW(Filter(number, number).FilterDNA(dna), FormatError);
}

TEST(DnaFilter, TheDefaultFiltersFillEveryTraitOfTheDefaultRecords) {
    const Testing::TestGame game({.scene = -1, .withGame = false});
    const std::string ones(256, '1');
    const std::string white = "RGBA(1.000, 1.000, 1.000, 1.000)";
    const std::string colors = "primary_color: " + white + " | secondary_color: " + white;
    // The whole text is compared, so a trait that the filter leaves at its default shows up.
    EXPECT_EQ(VexloDNAFilter::DefaultAvatarFilter().FilterDNA<VexloDNADefaultAvatar>(ones).ToString(),
              "sex_bio: True | body_strength: True | human_skin_color: #362714 | human_hair_color: #e4b877 | "
              "human_eye_color: #3d0d04 | hair_styles: Short | " +
                  colors);
    EXPECT_EQ(
        VexloDNAFilter::DefaultItemFilter().FilterDNA<VexloDNADefaultItem>(ones).ToString(),
        "classical_element: Fire | damage_nd: 255 | range_nd: 255 | power_nd: 255 | magical_exp: 65535 | "
        "weapon_material: Obsidian | " +
            colors);
}

TEST(Palette, GivesOnlyItsOwnColours) {
    const Testing::TestGame game({.scene = -1, .withGame = false});
    using VexloConsts::NaturalEyeColors;
    // The case of the digits and a missing # make no difference.
    EXPECT_EQ(NaturalEyeColors.GetColorByString("7A3411"), Color::FromHex("#7a3411"));
    EXPECT_EQ(NaturalEyeColors.GetColorByString("b1b1b1"), std::nullopt);
    // Fixes the next random pick, so it has to come before GetRandom.
    Engine::Random().Force({1});
    EXPECT_EQ(NaturalEyeColors.GetRandom(), Color::FromHex("#3d0d04"));
}

}  // namespace
}  // namespace VexloServices
