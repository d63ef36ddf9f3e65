#include "services/ui/ui_hover.h"

#include "services/audio/audio_manager.h"
#include "services/ui/ui_tween_effects.h"

namespace Mossgrove {
namespace {

void PlayIfSet(const Ref<Sound>& sound) {
    if (sound && AudioManager::instance) AudioManager::instance->Play(sound);
}

}  // namespace

void UIHover::OnPointerEnter() {
    ScaleTo(initScale * hoverAmount);
    PlayIfSet(enterSound);
}

void UIHover::OnPointerExit() {
    ScaleTo(initScale);
    PlayIfSet(exitSound);
}

void UIHover::OnPointerClick() {
    clicked = !clicked;
    PlayIfSet(clickSound);
}

void UIHover::OnDisable() {
    // A button that hides itself when clicked never hears the pointer leave.
    if (!swollen) return;
    swelling.Kill();
    Object().scale = initScale;
    swollen = false;
}

void UIHover::ScaleTo(Vec2 scale) {
    swollen = scale != initScale;
    swelling.Kill();
    // On real time, so that the buttons of the pause panel answer too.
    swelling = UITweenEffects::ScaleTween(Object(), scale, hoverDuration).RealTime();
}

}  // namespace Mossgrove
