/*
 * Checks how hazard data is loaded: which settings are refused and with what message, how clip
 * lists replace clip names, and how often a hazard locks land. Each case derives a variant from
 * one of the test hazards by overriding a few fields, and hands it to a HazardBoard as an extra
 * file. The board has to exist before Variant is called, since it supplies the file that Variant
 * loads.
 */
#include "support/test_hazard_board.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A board on which "test/variant" is one of the plain hazards with some fields changed.
BoardSetup WithVariant(const std::string& of, const std::string& fields) {
    // The fields go inside a YAML flow mapping and must be separated by commas. For fire and
    // maxTimes: 2 the file reads {like: test/hazards/fire, maxTimes: 2}.
    return {.files = {{"test/variant.yaml", fmt::format("{{like: test/hazards/{}, {}}}", of, fields)}}};
}

Ref<HazardData> Variant() { return Assets().Load<HazardData>("test/variant"); }

TEST(HazardData, IsRefusedWithItsNameAndTheReason) {
    // wrongClass is the number of log lines expected beside the exception. A template of the wrong
    // sort gives one for the fire but none for the bad seed.
    const struct {
        const char *like, *fields, *reason;
        int wrongClass = 0;
    } rows[] = {
        {"fire", "tileBlocksTypesToChange: [test/kinds/burnt]", "two kinds"},
        {"fire", "itsPrefab: test/truck", "a template that settles", 1},
        {"truck", "itsPrefab: ~", "a template that crosses", 1},
        {"truck", "tileBlocksTypesToChange: [test/kinds/grove]", "priority 0 or below"},
        {"truck", "animationNamesForEachPosition: [right], goodHazard: true", "clip names"},
        {"reforest", "tileBlocksTypesToChange: []", "kinds"},
        {"bad-seed", "itsPrefab: test/fire", "a template that bursts"},
        {"thrower", "itsPrefab: test/seed", "a template that walks", 1},
        {"thrower", "otherHazard: ~", "another hazard"},
        {"thrower", "walkingAnimClipNames: [stand, right]", "walking clip names"},
        {"thrower", "throwingAnimClipNames: [throw-side, lob]", "\"lob\""},
    };
    for (const auto& [like, fields, reason, wrongClass] : rows) {
        const HazardBoard board(".", WithVariant(like, fields));
        // Variant is passed uncalled, because the matcher has to make the call itself to catch the
        // exception.
        EXPECT_THAT(Variant,
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr("test/variant"), HasSubstr(reason))));
        EXPECT_EQ(board.Logged("Wrong Class"), wrongClass) << fields;
    }
}

TEST(HazardData, AWalkersClipsTakeThePlaceOfItsClipNames) {
    const HazardBoard board(".", WithVariant("thrower", R"(
WalkClips: [{name: stand}, {name: left}, {name: up}, {name: right}], ThrowClips: [{name: down}, {name: up}])"));
    // The clips must arrive under the names' fields in the order in which they were listed.
    const auto walker = Variant().As<TowerHazard>();
    EXPECT_THAT(walker->walkingAnimClipNames, testing::ElementsAre("stand", "left", "up", "right"));
    EXPECT_THAT(walker->throwingAnimClipNames, testing::ElementsAre("down", "up"));
}

TEST(HazardData, LocksAsOftenAsItsFieldsSay) {
    // In the first case canLockTiles: false wins over alwaysLock: true. In the last, 200 of 600
    // means one draw in three: Max is exclusive, so 2, 3 and 4 are drawn and only numToLock, 3,
    // locks. With 5 included the count would be near 150, outside the tolerance of 40.
    const struct {
        const char* fields;
        int locksIn600, tolerance = 0;
    } rows[] = {
        {"canLockTiles: false, alwaysLock: true", 0},
        {"canLockTiles: true, alwaysLock: false", 600},
        {"canLockTiles: true, lockProbability: [{Min: 2, Max: 5, Weight: 1}]", 600},
        {"canLockTiles: true, alwaysLock: false, numToLock: 3, lockProbability: [{Min: 2, Max: 5, Weight: "
         "1}]",
         200, 40},
    };
    for (const auto& [fields, locksIn600, tolerance] : rows) {
        const HazardBoard board(".", WithVariant("truck", fields));
        int locks = 0;
        for (int i = 0; i < 600; ++i) locks += Variant()->CheckLockProbability();
        EXPECT_NEAR(locks, locksIn600, tolerance) << fields;
    }
}

}  // namespace
}  // namespace Testing
