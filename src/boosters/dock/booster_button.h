#pragma once

#include "boosters/booster.h"

namespace Mossgrove {

class BoosterController;

/// One booster in the dock, on an object with a Button.
class BoosterButton : public Component, public PointerHandler {
public:
    Ref<Booster> booster;
    Ref<Image> iconImage;
    Ref<SceneObject> textBox;  ///< shown while this is the selection
    Ref<Text> textDisplay;     ///< the description, somewhere in `textBox`
    Ref<Text> numText;
    Event<bool> OnInactive;
    DATA_FIELDS(BoosterButton, (Component), booster, iconImage, textBox, textDisplay, numText, OnInactive)

    Ref<BoosterController> boosterController;
    bool canUse = false;  ///< this is the selection

    Ref<Booster> GetBooster() const { return booster; }
    Button& GetButton() const { return *Object().Get<Button>(); }
    /// Takes the booster's name and picture too.
    void SetBooster(const Ref<Booster>& newBooster);
    void SetSelected(bool selected);
    /// With none left, the button is deactivated.
    void ShowAmount(int amount);
    void DeactivateBooster();
    /// Keeps the controller ready to use a booster for as long as this button is interactable.
    Routine BoosterActive();

    void OnPointerClick() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;

protected:
    void OnFirstFrame() override;
};

}  // namespace Mossgrove
