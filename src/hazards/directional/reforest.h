#pragma once

#include "hazards/directional/hazard_directional_base.h"

namespace Mossgrove {

/// The reforesting front, which improves the blocks that it touches. It sets off as soon as it is made, finds
/// its own way from where it stands, and goes once it is well past the board. Its object also has a trigger.
class Reforest : public HazardDirectionalBase {
public:
    DATA_FIELDS(Reforest, (HazardDirectionalBase))

    void AffectTileBlock(TileBlock& block) override;

protected:
    void OnFirstFrame() override { OnUpdate(); }
    void OnFixedUpdate() override;
    void OnUpdate() override;
    void OnTriggerEnter(BoxCollider& other) override;

private:
    Vec2 heading = Directions::right;
};

}  // namespace Mossgrove
