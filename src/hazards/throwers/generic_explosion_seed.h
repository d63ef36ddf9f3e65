#pragma once

#include "hazards/throwers/hazard_area_base.h"

namespace Mossgrove {

/// A seed that locks the block it sticks to, blinks, and bursts over the blocks around: a bad one damages
/// them and leaves its own locked for good, a good one heals and unlocks them.
class GenericExplosionSeed : public HazardAreaBase {
public:
    Event<> OnFuseLit;
    DATA_FIELDS(GenericExplosionSeed, (HazardAreaBase), OnFuseLit)

    void Begin() override;
    void Target(EmptySpace& /*space*/) override {}
    void End() override;
    void Trigger() override;
    Routine TriggerRoutine(float duration) override;

protected:
    void OnFirstFrame() override { areaTriggerVFX->duration = hazardData->triggerTimer; }
    void OnTriggerEnter(BoxCollider& other) override;
};

}  // namespace Mossgrove
