/*
 * Shows one booster of the dock and hands its pointer events to the controller, which decides what
 * they mean. The controller answers through SetSelected, and the display keeps the amount up to
 * date through ShowAmount.
 */
#include "boosters/dock/booster_button.h"

#include "boosters/dock/booster_controller.h"

namespace Mossgrove {

void BoosterButton::SetBooster(const Ref<Booster>& newBooster) {
    booster = newBooster;
    Object().name = booster->AssetName();
    iconImage->sprite = booster->Icon();
    iconImage->color = booster->ColorOverlay();
}

// The controller sets boosterController only after it has instantiated the button, so subscribing
// waits for the first frame.
void BoosterButton::OnFirstFrame() { boosterController->Subscribe(*this); }

void BoosterButton::SetSelected(bool selected) {
    // The controller's Select reads this flag to tell a first tap from a second one.
    canUse = selected;
    textBox->SetActive(selected);
    if (!selected) return;
    textDisplay->text = booster->GetLocalisedDescription();
    // The description is as wide as the screen, wherever in the dock its button is.
    SceneObject& bubble = textDisplay->Object();
    bubble.SetPosition({0, bubble.Position().y});
}

void BoosterButton::ShowAmount(int amount) {
    numText->text = std::to_string(amount);
    // The display calls this on every update. The test of interactable makes the button go grey
    // and raise OnInactive once, not on each frame with an amount of 0.
    if (amount <= 0 && GetButton().interactable) DeactivateBooster();
}

void BoosterButton::DeactivateBooster() {
    GetButton().interactable = false;
    iconImage->color = Colors::grey;
    numText->color = Colors::red;
    OnInactive.Raise(false);
}

Routine BoosterButton::BoosterActive() {
    while (GetButton().interactable) {
        boosterController->canUseBooster = true;
        co_await NextFrame();
    }
    boosterController->canUseBooster = false;
}

void BoosterButton::OnPointerClick() { boosterController->Select(*this); }

void BoosterButton::OnPointerEnter() { boosterController->OnBoosterEnter(*this); }

void BoosterButton::OnPointerExit() { boosterController->OnBoosterExit(*this); }

}  // namespace Mossgrove
