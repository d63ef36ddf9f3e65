#pragma once

#include "hazards/natural/hazard_natural_base.h"

namespace Mossgrove {

/// Illegal miners: they ride a block and dig it out every few rounds, until they have had enough or water
/// drives them off.
class GarimpeiroHazard : public HazardNaturalBase {
public:
    DATA_FIELDS(GarimpeiroHazard, (HazardNaturalBase))

    /// Picks a corner at one end of the board's diagonal.
    void Begin() override;
    /// On a cell without a block they stay idle for good; from a block that has a hazard already they move
    /// on.
    void Target(EmptySpace& space) override;
    using HazardNaturalBase::AffectTileBlock;
    /// The block changes as they land from a hop.
    void AffectTileBlock(const Ref<TileBlockData>& newKind) override;
    /// Leaves the rounds that end during a hop uncounted.
    Routine UpdateForm() override;

protected:
    void CheckForm() override;
    void Leave() override;

private:
    float updateFormDuration = 0;
};

}  // namespace Mossgrove
