#pragma once

#include "hazards/hazard_base.h"

namespace Mossgrove {

/// A hazard that sits on one block and acts once a round. It ends with its block, should that merge away.
class HazardNaturalBase : public HazardBase {
public:
    Ref<NaturalHazard> naturalHazard;
    DATA_FIELDS(HazardNaturalBase, (HazardBase), naturalHazard)

    Ref<TileBlock> affectedBlock;   ///< empty until it settles
    Ref<EmptySpace> affectedSpace;  ///< where it stays when it found no block
    bool hasStarted = false;        ///< it counts rounds

    void SetHazard(const Ref<HazardData>& data) override;
    Ref<NaturalHazard> GetData() const { return naturalHazard; }
    bool HasEnded() const { return hasEnded; }
    void End() final;

    using HazardBase::AffectTileBlock;
    /// One hit, which may turn its block into that kind.
    virtual void AffectTileBlock(const Ref<TileBlockData>& newKind) = 0;
    virtual Routine UpdateForm() = 0;

protected:
    void OnEnable() override;

    /// The step of each round.
    virtual void CheckForm() = 0;
    /// What End does, once, after the block has been let go.
    virtual void Leave() = 0;
    virtual void SetTile(TileBlock& tile);
    void SetTile(EmptySpace& space);
    /// A block holds one hazard at a time, so no other may settle on a block under this cell that has one.
    static bool IsTaken(const EmptySpace& space);

    /// Counts a round and hits when one is due. True, without a hit, once it has made all its hits.
    bool CountRound();

    SoundInstance mainThemeInstance;

private:
    int round = 0, times = 0;
    bool hasEnded = false;
};

}  // namespace Mossgrove
