/*
 * Holds what hazards share: creation from an asset, mirroring, sound, animation and finding the
 * block behind a collider.
 */
#include "hazards/hazard_base.h"

#include "board/round/game_manager.h"
#include "services/audio/audio_manager.h"
#include "services/utils/animator_manager.h"

namespace Mossgrove {

// The template must carry a HazardBase, since the result is dereferenced at once. Begin is left to
// the caller.
HazardBase& HazardBase::Create(const Ref<HazardData>& data) {
    HazardBase& hazard = *data->itsPrefab->Instantiate().Get<HazardBase>();
    hazard.SetHazard(data);
    return hazard;
}

// The rotation is negated too, so a tilt is mirrored with the picture; a second call undoes the
// first.
void HazardBase::Flip() const {
    Object().scale.x = -Object().scale.x;
    Object().rotation = -Object().rotation;
}

AnimatorManager& HazardBase::Animation() const { return *Object().Get<AnimatorManager>(); }

void HazardBase::setAnimation(const std::string& state) const { Animation().ChangeAnimatorState(state); }

void HazardBase::Play(const Ref<Sound>& sound) {
    if (sound) AudioManager::instance->Play(sound);
}

// Gives null for no collider or another tag, so callers test the result.
Ref<TileBlock> HazardBase::BlockOf(const Ref<BoxCollider>& collider) {
    return collider && collider->Object().tag == "TileBlock" ? collider->Object().Get<TileBlock>() : nullptr;
}

Tween HazardBase::Flash(const TileBlock& block, Color color) {
    return Tweens::Tint(block.GetRenderer(), color, 0.2f).Loops(2);
}

float OffBoard::Top() { return GameManager::heightCeil() + 7; }

}  // namespace Mossgrove
