/*
 * Runs a seed from landing to burst as one routine. Begin opens the way for TriggerRoutine, which
 * enables the collider; the contact in OnTriggerEnter then ties the seed to a block while the
 * routine keeps counting. Trigger applies the data to the area, and End puts the object away.
 */
#include "hazards/throwers/generic_explosion_seed.h"

namespace Mossgrove {

void GenericExplosionSeed::Begin() {
    beginDetonation = true;
    StartRoutine(TriggerRoutine(hazardData->triggerTimer));
}

Routine GenericExplosionSeed::TriggerRoutine(float duration) {
    co_await Until([this] { return beginDetonation; });
    collider2D->SetEnabled(true);
    areaDetection->SetArea(hazardData->AreaRange);
    areaTriggerVFX->area = areaDetection->GetArea();
    // With a timer of 3, the seed waits 1 second, blinks for 3 and bursts at 4.
    co_await Seconds(duration / 3);

    Tweens::Tint(*spriteRenderer, hazardData->goodHazard ? Colors::green : Colors::red, 0.5f)
        .Loops(Tween::forever);
    OnFuseLit.Raise();
    co_await Seconds(duration);

    Trigger();
    collider2D->SetEnabled(false);
    // The seed lets go of its block before the effect plays, so that it no longer depends on what
    // becomes of the block.
    Object().SetParent(nullptr);
    co_await Seconds(areaTriggerVFX->duration + 1);
    End();
}

void GenericExplosionSeed::OnTriggerEnter(BoxCollider& other) {
    const Ref<TileBlock> block = BlockOf(other);
    if (!block) return;
    constexpr Color blighted{0.7f, 0.5f, 0.5f, 1}, blessed{0.5f, 1, 0.5f, 1};
    Object().SetParent(block->Object());
    SetPos(block->GetRenderer().Bounds().Centre());
    block->BlockPerm = true;
    Tweens::Tint(block->GetRenderer(), hazardData->goodHazard ? blessed : blighted, 1);
    // Switched off after the first block, so that the seed does not move on to another.
    collider2D->SetEnabled(false);
}

void GenericExplosionSeed::Trigger() {
    for (const Ref<TileBlock>& block : areaDetection->GetTileBlocksInArea(hazardData->AreaRange)) {
        hazardData->Apply(*block);
        if (hazardData->goodHazard) block->BlockPerm = false;
        block->Init();
        block->Lock = hazardData->CheckLockProbability();
    }
    areaTriggerVFX->Play();
    Play(hazardData->hazardHitSfx);
    OnHit.Raise();
    // The endless blinking has to stop first, or it would go on writing the colour that is cleared
    // next.
    Tweens::KillOf(spriteRenderer);
    spriteRenderer->color = Colors::clear;
}

void GenericExplosionSeed::End() {
    Object().SetParent(nullptr);
    Object().SetActive(false);
}

}  // namespace Mossgrove
