/*
 * Fills a shop button from its booster and keeps the owned count current.
 */
#include "progression/shop/booster_shop_button.h"

#include "boosters/booster_container.h"

namespace Mossgrove {

void BoosterShopButton::SetBoosterType(const Ref<Booster>& booster) {
    boosterType = booster;
    // This copy is only for display, since Purchase goes through the booster itself.
    price = booster->price;
    Object().name = booster->AssetName();
    boosterImage->sprite = booster->Icon();
    boosterImage->color = booster->ColorOverlay();
    nameText->text = booster->GetLocalisedName();
    priceText->text = std::to_string(price);
}

void BoosterShopButton::OnUpdate() {
    ownedText->text = std::to_string(BoosterContainer::OfPlayer().AmountOf(boosterType));
}

}  // namespace Mossgrove
