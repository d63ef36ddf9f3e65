#pragma once

#include "boosters/booster_container.h"
#include "progression/shop/booster_shop_button.h"

namespace Mossgrove {

/// Sells boosters for funds. Its buttons become its object's children.
class ShopManager : public Component {
public:
    Ref<BoosterContainer> shopContainer;          ///< the offer
    Ref<BoosterContainer> vexloBoosterContainer;  ///< what platform items add to it
    Ref<Template> ButtonPrefab;
    Ref<Text> confirmationText;  ///< with a TextLocaliserUI beside it
    Ref<Text> priceText;
    Ref<Text> detailText;  ///< what the chosen booster does, or how far the funds fall short of it
    Ref<Image> purchaseIcon;
    Event<> MyEvent;  ///< a shop button was clicked
    Event<Ref<IPurchasable>> OnPurchase;
    Event<> OnRefused;
    DATA_FIELDS(ShopManager, (Component), shopContainer, vexloBoosterContainer, ButtonPrefab,
                confirmationText, priceText, detailText, purchaseIcon, MyEvent, OnPurchase, OnRefused)

    /// Builds the buttons, and gives the player one booster for each of their platform items.
    void InitializeShop();
    /// Chooses the offer whose button was just clicked.
    void ChoosePurchase();
    /// Buys one of the chosen offer, if there is one.
    void ConfirmPurchase();

protected:
    void OnFirstFrame() override { InitializeShop(); }

private:
    BoosterShopButton& AddButton(const Ref<Booster>& booster);
    void OfferItem(const VerdanBlocksItem& item);
    void ShowShortfall() const;

    Ref<BoosterShopButton> purchasable;
    std::vector<Ref<BoosterShopButton>> boosterShopsButtons;
};

}  // namespace Mossgrove
