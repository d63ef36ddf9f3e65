/*
 * Checks two visual helpers, the healing map and the fading sums, partly by reading pixels from
 * the drawn frame. What a player would see is tested that way, and not just the values behind it.
 */
#include "boosters/effects/artistic_events.h"
#include "boosters/effects/healing_map.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;

// Up to distance 1 (x + y) a cell gets 10, then 2 less per step, and nothing from distance 5 on:
// (2, 1) gets 6. A cell on one axis is counted twice, so (4, 0) gets 8 and not 4, and the origin
// lies on both and gets 40.
TEST(HealingMap, FadesInADiamondAndCountsItsAxesTwice) {
    const auto grid = HealingMap::MakeGrid(6, 3, 1);
    grid->GetCellObj(0, 0)->AddValues(10, 1, 5);

    const struct {
        int x, y, value;
    } cells[] = {{0, 0, 40}, {1, 0, 20}, {1, 1, 8}, {2, 1, 6}, {4, 0, 8}, {2, 2, 4}, {3, 2, 0}, {5, 0, 0}};
    for (const auto& [x, y, value] : cells)
        EXPECT_EQ(std::lround(100 * grid->GetCellObj(x, y)->GetValueNormalized()), value) << x << ", " << y;
}

TEST(HealingMap, TurnsGreenWhereItIsTouched) {
    Stage game(R"(
- name: Map
  components: {MeshRenderer: {texture: board/healing-ramp}, HealingMapDisplay: {width: 2, height: 3}}
)");
    const auto isGreen = [&] {
        const Color drawn = game.PixelAt(game.OnScreen({3, 5}));
        return drawn.g > drawn.r;
    };
    // Each of the 2 x 3 cells has four corners of its own.
    EXPECT_EQ(Scenes().FindFirst<MeshRenderer>()->mesh.vertices.size(), 4U * 6);

    game.Tap(game.OnScreen({-1, 1}));
    EXPECT_FALSE(isGreen());
    game.Tap(game.OnScreen({1, 1}));
    EXPECT_TRUE(isGreen());
}

TEST(ArtisticEvents, ASpentSumRisesAndFades) {
    Stage game(R"(
- name: Hud
  components: {Canvas: {}, ArtisticEvents: {}}
  children: [{name: Sum, size: [600, 100], components: {Text: {text: "20", fontSize: 80, color: "#ffffff"}}}]
)");
    const auto isDrawnAbove = [&] {
        // Samples every 6 pixels across the middle, 100 above the centre, so that the strokes of
        // the digits are not missed.
        for (float x = -60; x < 60; x += 6)
            if (game.PixelAt(Screen::bounds.Centre() + Vec2{x, -100}).r > 0.5f) return true;
        return false;
    };
    ArtisticEvents& events = *Scenes().FindFirst<ArtisticEvents>();
    events.RewindTweens();
    events.SpawnFadingObject(*Scenes().Find("Sum"));
    EXPECT_FALSE(isDrawnAbove());

    game.Wait(1.5f);
    EXPECT_THAT(game.Texts(), testing::ElementsAre("20", "-20"));
    EXPECT_TRUE(isDrawnAbove());
    game.Wait(0.5f);
    EXPECT_THAT(game.Texts(), testing::ElementsAre("20"));
}

}  // namespace
}  // namespace Testing
