#include "board/lights/light_manager.h"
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
    EXPECT_NEAR(intensity, 0.5f, 0.01f);
    game.Wait(1.1f);
    EXPECT_EQ(intensity, 0.2f);
    lights.RewindGlobalLights(0);
    EXPECT_EQ(intensity, 0.8f);
}

}  // namespace
}  // namespace Testing
