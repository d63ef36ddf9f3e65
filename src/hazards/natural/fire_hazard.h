#pragma once

#include "hazards/natural/hazard_natural_base.h"

namespace Mossgrove {

/// A fire: it damages its block, spreads to the blocks beside it, and goes out when its block merges. The
/// fires that it lights work with the `naturalHazard` of their template.
class FireHazard : public HazardNaturalBase {
public:
    DATA_FIELDS(FireHazard, (HazardNaturalBase))

    /// Strikes a random cell on the board's edge whose block, if any, has no hazard yet.
    void Begin() override;
    /// Fizzles out on a cell without a block, or on one whose block has a hazard already.
    void Target(EmptySpace& space) override;
    using HazardNaturalBase::AffectTileBlock;
    void AffectTileBlock(const Ref<TileBlockData>& newKind) override;
    /// Spreads once, by the clock instead of by rounds.
    Routine UpdateForm() override;
    void Spread();

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;
    void CheckForm() override;
    void Leave() override;
    void SetTile(TileBlock& tile) override;

private:
    void BurnOut();

    int roundForm = 0;  ///< rounds towards the next spread
    bool canTraverse = true;
};

}  // namespace Mossgrove
