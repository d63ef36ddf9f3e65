/*
 * Drives the front by its position: each update picks a heading, each fixed step moves it, and its
 * trigger passes touched blocks to AffectTileBlock.
 */
#include "hazards/directional/reforest.h"

#include "board/round/game_manager.h"

namespace Mossgrove {

// Between the two edges the heading stays as it was.
void Reforest::OnUpdate() {
    if (GetPos().x <= OffBoard::left)
        heading = Directions::right;
    else if (GetPos().y >= OffBoard::Top())
        heading = Directions::down;
    if (IsFarPastTheBoard()) Object().Destroy();
}

void Reforest::OnFixedUpdate() {
    if (canMove) Move(heading);
}

void Reforest::OnTriggerEnter(BoxCollider& other) {
    if (const Ref<TileBlock> block = BlockOf(other)) AffectTileBlock(*block);
}

void Reforest::AffectTileBlock(TileBlock& block) {
    if (GameManager::instance->gameOver) return;
    const int priority = block.m_TileBlockData->priority;
    BlockKinds growths = hazardBaseData->TileBlockChanges();
    // Works on a copy of the asset's list. A block of priority 2 offered kinds of 1, 2 and 3 can
    // become 2 or 3.
    std::erase_if(growths, [&](const Ref<TileBlockData>& kind) { return kind->priority < priority; });
    // Whatever the front leaves stands at its kind's own level, so that fire and rain go by the kind.
    if (growths.empty()) {
        block.health = priority;
        return;
    }
    const Ref<TileBlockData>& growth = growths[Random().Range(0, static_cast<int>(growths.size()))];
    block.ChangeData(growth, growth->priority);
    Flash(block, Colors::green).Relative();
    OnHit.Raise();
}

}  // namespace Mossgrove
