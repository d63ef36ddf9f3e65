#pragma once

#include "hazards/directional/hazard_directional_base.h"

namespace Mossgrove {

/// The logging truck: it wrecks every block in its way and chases off the animals on them. Its object also
/// has a BoxCollider and an AnimatorManager.
class TruckHazard : public HazardDirectionalBase {
public:
    DATA_FIELDS(TruckHazard, (HazardDirectionalBase))

    void Begin() override;
    void End() override;
    void AffectTileBlock(TileBlock& block) override;

protected:
    void OnCreate() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnTriggerEnter(BoxCollider& other) override;

private:
    Ref<BoxCollider> collider2D;
};

}  // namespace Mossgrove
