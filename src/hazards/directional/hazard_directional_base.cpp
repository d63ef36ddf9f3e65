/*
 * Gives crossing hazards their step, their ray and their limit; derived classes decide when to
 * call them.
 */
#include "hazards/directional/hazard_directional_base.h"

namespace Mossgrove {

void HazardDirectionalBase::Move(Vec2 direction) {
    SetPos(GetPos() + direction * hazardBaseData->speed * Clock::fixedDelta);
}

void HazardDirectionalBase::LaunchRay(Vec2 direction) {
    constexpr float reach = 0.5f;
    const Ref<TileBlock> block = BlockOf(Physics().Raycast(GetPos(), direction, reach, whatToAffect));
    // Overwritten by each ray, so a miss clears it.
    hitted = bool(block);
    if (block) AffectTileBlock(*block);
}

bool HazardDirectionalBase::IsFarPastTheBoard() const { return GetPos().x >= 20 || GetPos().y <= -15; }

}  // namespace Mossgrove
