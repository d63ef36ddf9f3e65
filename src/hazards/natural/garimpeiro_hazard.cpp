/*
 * Lets miners ride a block and dig at it until CountRound reports that their hits are used up. A
 * due hit starts a hop, and the block changes when the hop completes. Meanwhile UpdateForm holds
 * hasStarted at false, which keeps the base class from calling CheckForm.
 */
#include "hazards/natural/garimpeiro_hazard.h"

#include "board/round/game_manager.h"
#include "services/utils/utils.h"

namespace Mossgrove {

void GarimpeiroHazard::Begin() {
    const GridGenerator& grid = *GameManager::instance->gridGenerator;
    Target(*grid.GetSpaceAtEdge(Utils::LerpInt({0, 0}, grid.GridWorldSizeInt(), Random().Value())));
}

void GarimpeiroHazard::Target(EmptySpace& space) {
    if (!space.OccupiedSpace) return SetTile(space);
    if (IsTaken(space)) {
        // Somebody is there already: they move on.
        SetTile(space);
        // affectedBlock is still empty here, so End leaves the other hazard's claim on the block
        // alone.
        return End();
    }
    SetTile(*space.OccupiedSpace);
    Object().SetParent(affectedBlock->Object());
    hasStarted = true;
}

void GarimpeiroHazard::CheckForm() {
    if (CountRound()) End();
}

void GarimpeiroHazard::AffectTileBlock(const Ref<TileBlockData>& newKind) {
    const Tween hop = Tweens::MoveY(Object(), 1, 0.3f).Relative().SetEase(Ease::InOutCubic).Loops(2);
    hop.OnComplete(this, [this, newKind] {
        // The block may leave the board during the hop, which ends the hazard; the hit is then
        // dropped.
        if (HasEnded()) return;
        affectedBlock->ChangeData(newKind, -naturalHazard->dmgAmount);
        Flash(*affectedBlock, Colors::red);
        OnHit.Raise();
    });
    updateFormDuration = hop.Duration();
    StartRoutine(UpdateForm());
}

Routine GarimpeiroHazard::UpdateForm() {
    hasStarted = false;
    co_await Seconds(updateFormDuration);
    // Counting must not resume if the hazard ended during the wait.
    hasStarted = !HasEnded();
}

void GarimpeiroHazard::Leave() {
    hasStarted = false;
    Object().SetParent(nullptr);
    // Both moves start together. The two loops take 1.8 seconds, so the 2 second move decides when
    // the object is destroyed.
    Sequence(this)
        .Insert(0, Tweens::LocalMove(Object(), {3, 4}, 0.9f).Relative().Loops(2, Loop::Incremental))
        .Insert(0, Tweens::MoveX(Object(), 8, 2).Relative())
        .OnComplete(this, [this] { Object().Destroy(); });
}

}  // namespace Mossgrove
