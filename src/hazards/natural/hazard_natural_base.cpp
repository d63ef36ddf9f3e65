/*
 * Keeps the bond between a hazard and its block, and the count of rounds and hits. SetTile records
 * the bond on both sides, the round event drives CheckForm, and End undoes the bond before it
 * calls the subclass's Leave.
 */
#include "hazards/natural/hazard_natural_base.h"

#include "board/round/game_manager.h"

namespace Mossgrove {

void HazardNaturalBase::SetHazard(const Ref<HazardData>& data) {
    naturalHazard = data.As<NaturalHazard>();
    if (naturalHazard->hazardTheme) mainThemeInstance = naturalHazard->hazardTheme->EventInstance;
}

void HazardNaturalBase::OnEnable() {
    GameManager::OnNextRoundPassed.Subscribe(WhileEnabled(), [this] {
        if (hasStarted && !hasEnded) CheckForm();
    });
}

void HazardNaturalBase::SetTile(TileBlock& tile) {
    affectedBlock = tile;
    SetPos(tile.Pos());
    tile.SetAffectedHazard(this);
    tile.OnLeavingBoard.Subscribe(this, [this] { End(); });
}

void HazardNaturalBase::SetTile(EmptySpace& space) {
    affectedSpace = space;
    SetPos(space.Pos());
}

bool HazardNaturalBase::IsTaken(const EmptySpace& space) {
    return space.OccupiedSpace && space.OccupiedSpace->HasNaturalHazard();
}

bool HazardNaturalBase::CountRound() {
    ++round;
    // With a limit of 2 and roundsToDamage at 3, the hits fall in rounds 3 and 6, and round 7
    // returns true. A limit of 0 or less never ends it.
    if (const int limit = naturalHazard->GetMaxTimes(); limit > 0 && times >= limit) return true;
    if (round >= naturalHazard->roundsToDamage) {
        AffectTileBlock(naturalHazard->tileBlocksTypesToChange.at(0));
        round = 0;
        ++times;
    }
    return false;
}

void HazardNaturalBase::End() {
    // The flag is set before Leave runs, because Leave may destroy the object and so lead back
    // here.
    if (std::exchange(hasEnded, true)) return;
    // Another hazard may have settled on the block since.
    if (affectedBlock && affectedBlock->affectedHazard == this) affectedBlock->SetAffectedHazard(nullptr);
    Leave();
}

}  // namespace Mossgrove
