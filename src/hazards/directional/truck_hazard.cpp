/*
 * Moves the truck between Begin and End and splits a hit in two: the ray ahead changes the block,
 * while the trigger adds the sound, the shake and OnHit. Leaving the board also ends it.
 */
#include "hazards/directional/truck_hazard.h"

#include "board/animals/animal_behaviour.h"
#include "board/round/game_manager.h"

namespace Mossgrove {

void TruckHazard::OnCreate() {
    collider2D = Object().Get<BoxCollider>();
    collider2D->isTrigger = true;
    // Stays off until Begin, so a truck waiting for its moves touches nothing.
    collider2D->SetEnabled(false);
}

void TruckHazard::Begin() {
    canMove = true;
    Play(hazardBaseData->hazardTheme);
    collider2D->SetEnabled(true);
}

void TruckHazard::End() {
    canMove = false;
    Object().Destroy();
}

void TruckHazard::OnFixedUpdate() {
    if (canMove) Move(moveDir);
}

void TruckHazard::OnUpdate() {
    if (canMove) LaunchRay(moveDir);

    // The order must match that of animationNamesForEachPosition, which the asset checks for at
    // least three names.
    constexpr Vec2 drawnHeadings[] = {Directions::right, Directions::down, Directions::up};
    for (size_t i = 0; i < std::size(drawnHeadings); ++i)
        if (moveDir == drawnHeadings[i]) setAnimation(hazardBaseData->animationNamesForEachPosition.at(i));

    if (IsFarPastTheBoard()) {
        Log::Info("Wtf");
        End();
    }
}

void TruckHazard::AffectTileBlock(TileBlock& block) {
    // A level that has ended keeps its trees and its animals.
    if (GameManager::instance->gameOver) return;
    BlockKinds wrecks = hazardBaseData->TileBlockChanges();
    // Filters a copy, leaving the asset whole. DirectionalHazard::OnLoad requires a kind of
    // priority 0 or below for trucks, so that something remains to draw from.
    std::erase_if(wrecks, [](const Ref<TileBlockData>& kind) { return kind->priority > 0; });
    block.ChangeData(wrecks.at(Random().Range(0, static_cast<int>(wrecks.size()))),
                     -hazardBaseData->dmgAmount);
    block.Lock = hazardBaseData->CheckLockProbability();
    Flash(block, Colors::red).Relative();
    if (const Ref<AnimalBehaviour> animal = block.getAnimal()) {
        animal->RunAway();
        block.RemoveChildObject();
    }
}

void TruckHazard::OnTriggerEnter(BoxCollider& other) {
    if (!BlockOf(other)) return;
    Play(hazardBaseData->hazardHitSfx);
    Tweens::ShakePosition(other.Object(), {0.1f, 0}, 0.1f);
    OnHit.Raise();
}

}  // namespace Mossgrove
