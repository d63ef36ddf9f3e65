#pragma once

#include "hazards/hazard_base.h"

namespace Mossgrove {

/// A walker who brings another hazard. Its object also has a SpriteRenderer and an AnimatorManager.
class HazardTowerBase : public HazardBase {
public:
    Ref<TowerHazard> towerHazard;
    DATA_FIELDS(HazardTowerBase, (HazardBase), towerHazard)

    void SetHazard(const Ref<HazardData>& data) override { towerHazard = data.As<TowerHazard>(); }
    Ref<TowerHazard> GetData() const { return towerHazard; }
    bool willThrowItself() const { return towerHazard->throwItself; }
    AnimatorManager& GetAnimManager() const { return Animation(); }

protected:
    virtual void Throw(Vec2 target) = 0;

    /// Takes the hazard that is to be thrown, and gives it its asset.
    void SetIHazard(const Ref<IHazard>& hazard) {
        otherHazard = hazard;
        otherHazard->SetHazard(towerHazard->otherHazard);
    }

    Ref<IHazard> otherHazard;
};

}  // namespace Mossgrove
