#pragma once

#include "services/game.h"

namespace Mossgrove {

/// Dims and brightens the board's lights over game time. Its object is tagged "LightManager".
class LightManager : public Component {
public:
    std::vector<Ref<Light>> globalLights, freeformLights;
    DATA_FIELDS(LightManager, (Component), globalLights, freeformLights)

    void ChangeGlobalLightsIntensity(float endValue, float duration) {
        Change(globalLights, endValue, duration);
    }
    void ChangeFreeformLights(float endValue, float duration) { Change(freeformLights, endValue, duration); }
    /// Back to the intensities with which the scene began.
    void RewindGlobalLights(float duration);
    const std::vector<float>& getGLIntensities() const { return globalIntensityStartValues; }

protected:
    void OnCreate() override;

private:
    void Change(const std::vector<Ref<Light>>& lights, float endValue, float duration);

    std::vector<float> globalIntensityStartValues;  ///< in the order of `globalLights`
};

}  // namespace Mossgrove
