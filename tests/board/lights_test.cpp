/*
 * Changes the intensity and radii of scene lights over time and reads the fields midway and at the
 * end. Global and freeform lights are separate groups of one manager.
 */
#include "board/lights/light_manager.h"
#include "services/utils/utils.h"
#include "support/stage.h"

namespace Testing {
namespace {

using namespace Mossgrove;

TEST(LightManager, DimsEvenlyAndRewindsToWhereTheSceneBegan) {
    Stage game("- {name: Sun, components: {Light: {intensity: 0.8}, LightManager: {globalLights: [.]}}}");
    LightManager& lights = *Scenes().FindFirst<LightManager>();
    const float& intensity = lights.globalLights[0]->intensity;
    lights.ChangeGlobalLightsIntensity(0.2f, 2);
    game.Wait(1);
    // Halfway from 0.8 to 0.2 is 0.5.
    EXPECT_NEAR(intensity, 0.5f, 0.01f);
    game.Wait(1.1f);
    EXPECT_EQ(intensity, 0.2f);
    // A duration of 0 takes effect within the call, with no frame in between.
    lights.RewindGlobalLights(0);
    EXPECT_EQ(intensity, 0.8f);
}

TEST(LightManager, MovesAGlowOnGameTimeAndLeavesTheGlobalLightsAlone) {
    Stage game(
        "- {name: Sun, components: {Light: {}, LightManager: {globalLights: [.], freeformLights: [Glow]}}}\n"
        "- {name: Glow, components: {Light: {innerRadius: 1, outerRadius: 2}}}");
    LightManager& lights = *Scenes().FindFirst<LightManager>();
    const Ref<Light> glow = lights.freeformLights[0];
    lights.ChangeFreeformLights(0, 1);
    lights.StartRoutine(Utils::DOInnerRadius(glow, 3, 2));
    lights.StartRoutine(Utils::DOOuterRadius(glow, 10, 4));

    // After about one second the inner radius is halfway from 1 to 3 and the outer a quarter of
    // the way from 2 to 10. The paused five seconds must add nothing.
    game.Wait(1.02f);
    Time().scale = 0;
    game.Wait(5);
    EXPECT_EQ(glow->intensity, 0);
    EXPECT_NEAR(glow->innerRadius, 2, 0.05f);
    EXPECT_NEAR(glow->outerRadius, 4, 0.1f);
    EXPECT_EQ(lights.globalLights[0]->intensity, 1);
}

}  // namespace
}  // namespace Testing
