#pragma once

#include "boosters/booster.h"

namespace Mossgrove {

/// One offer of the shop, on an object with a Button and an Image, which a platform item tints.
class BoosterShopButton : public Component, public IPurchasable {
public:
    Ref<Image> boosterImage;
    Ref<Text> nameText, priceText, ownedText;
    Ref<SceneObject> chosenMark;
    DATA_FIELDS(BoosterShopButton, (Component), boosterImage, nameText, priceText, ownedText, chosenMark)

    Image& getIcon() const { return *Object().Get<Image>(); }
    Ref<Booster> getBoosterType() const { return boosterType; }
    /// Shows the booster, and takes its name.
    void SetBoosterType(const Ref<Booster>& booster);
    int Purchase() override { return boosterType->Purchase(); }

protected:
    void OnUpdate() override;

private:
    Ref<Booster> boosterType;
    int price = 0;
};

}  // namespace Mossgrove
