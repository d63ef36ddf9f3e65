#pragma once

#include "board/grid/tile_area.h"
#include "hazards/hazard_base.h"

namespace Mossgrove {

/// A hazard that sticks to a block and then acts on a box of blocks. Its object also has a SpriteRenderer, a
/// BoxCollider and a TileArea.
class HazardAreaBase : public HazardBase {
public:
    Ref<AreaHazard> hazardData;
    Ref<ParticleEmitter> areaTriggerVFX;
    DATA_FIELDS(HazardAreaBase, (HazardBase), hazardData, areaTriggerVFX)

    void SetHazard(const Ref<HazardData>& data) override;
    Ref<AreaHazard> GetData() const { return hazardData; }
    void AffectTileBlock(TileBlock& /*block*/) final {}

    virtual void Trigger() = 0;
    virtual Routine TriggerRoutine(float duration) = 0;

protected:
    void OnCreate() override;

    Ref<SpriteRenderer> spriteRenderer;
    Ref<TileArea> areaDetection;
    Ref<BoxCollider> collider2D;
    bool beginDetonation = false;
};

}  // namespace Mossgrove
