/*
 * Fades groups of lights with one routine per light, and remembers the starting intensities of the
 * global ones for a later rewind.
 */
#include "board/lights/light_manager.h"

#include "services/utils/utils.h"

namespace Mossgrove {

void LightManager::OnCreate() {
    for (const Ref<Light>& light : globalLights) globalIntensityStartValues.push_back(light->intensity);
}

void LightManager::Change(const std::vector<Ref<Light>>& lights, float endValue, float duration) {
    for (const Ref<Light>& light : lights) StartRoutine(Utils::DOIntensity(light, endValue, duration));
}

// Pairs lights and values by index, so globalLights must keep its order and not shrink after
// OnCreate.
void LightManager::RewindGlobalLights(float duration) {
    for (size_t i = 0; i < globalIntensityStartValues.size(); ++i)
        StartRoutine(Utils::DOIntensity(globalLights.at(i), globalIntensityStartValues[i], duration));
}

}  // namespace Mossgrove
