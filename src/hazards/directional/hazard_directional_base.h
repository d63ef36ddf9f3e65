#pragma once

#include "hazards/hazard_base.h"

namespace Mossgrove {

/// A hazard that crosses the board in a straight line.
class HazardDirectionalBase : public HazardBase {
public:
    Ref<DirectionalHazard> hazardBaseData;
    bool canMove = false;
    LayerMask whatToAffect;
    DATA_FIELDS(HazardDirectionalBase, (HazardBase), hazardBaseData, canMove, whatToAffect)

    Vec2 moveDir{0};
    bool hitted = false;  ///< the last ray found a block

    void SetHazard(const Ref<HazardData>& data) override { hazardBaseData = data.As<DirectionalHazard>(); }
    Ref<DirectionalHazard> GetData() const { return hazardBaseData; }
    AnimatorManager& getAnimatorManager() const { return Animation(); }
    void SetDirection(Vec2 direction) { moveDir = direction; }

    /// One fixed step's way.
    virtual void Move(Vec2 direction);
    void Target(EmptySpace& /*space*/) override {}
    void Begin() override {}
    void End() override {}

protected:
    /// Affects the block just ahead, if there is one.
    void LaunchRay(Vec2 direction);
    bool IsFarPastTheBoard() const;
};

}  // namespace Mossgrove
