/*
 * Runs the booster shop from laying out the offers to payment. InitializeShop makes a button for
 * each slot of the shop container and, when the platform is in use, for the platform items that
 * match a booster. A click raises MyEvent, ChoosePurchase records the clicked button and fills in
 * the confirmation, and ConfirmPurchase charges for that recorded choice.
 */
#include "progression/shop/shop_manager.h"

#include "board/score/score_board.h"
#include "platform/game/vexlo_verdan_manager.h"
#include "services/localisation/text_localiser_ui.h"

namespace Mossgrove {
namespace {

/// Puts the booster's name for each X of the sentence and its price for each Y.
std::string FillConfirmation(const std::string& sentence, const Booster& booster) {
    // Only the original sentence is scanned, so an X or Y inside the booster's name is left alone.
    // With a price of 30, "Buy X for Y?" shows the name in green and 30 in yellow. A translation
    // has to keep both capitals for these two uses.
    std::string filled;
    for (const char letter : sentence) {
        if (letter == 'X')
            filled += fmt::format("<color=green>{}</color>", booster.GetLocalisedName());
        else if (letter == 'Y')
            filled += fmt::format("<color=yellow>{}</color>", booster.price);
        else
            filled += letter;
    }
    return filled;
}

}  // namespace

void ShopManager::InitializeShop() {
    for (const auto& slot : shopContainer->Container) AddButton(slot.item);
    if (VexloVerdanManager::useVexlo)
        for (const auto& item : VexloVerdanManager::GetCurrentItems()) OfferItem(*item);

    // Two shelves show without scrolling.
    if (const auto shelves = Object().Get<GridLayout>())
        shelves->columns = boosterShopsButtons.size() > 4 ? 3 : 2;
}

void ShopManager::OfferItem(const VerdanBlocksItem& item) {
    const auto& slots = vexloBoosterContainer->Container;
    const auto match = std::ranges::find(slots, item.verdan_booster,
                                         [](const auto& slot) { return slot.item->boosterType; });
    // An item that matches no slot adds no button and gives no booster.
    if (match == slots.end()) return;
    // The booster takes on the item first, because the new button copies its name, price and icon.
    match->item->SetBoosterByItem(item);
    AddButton(match->item).getIcon().color = item.primary_color;
    BoosterContainer::GivePlayer(match->item, 1);
}

BoosterShopButton& ShopManager::AddButton(const Ref<Booster>& booster) {
    SceneObject& object = ButtonPrefab->Instantiate(Object());
    object.Get<Button>()->onClick.Subscribe(this, [this] { MyEvent.Raise(); });
    BoosterShopButton& button = *boosterShopsButtons.emplace_back(object.Get<BoosterShopButton>());
    button.SetBoosterType(booster);
    return button;
}

void ShopManager::ChoosePurchase() {
    // This reads the current selection, so it must run while the clicked button is still selected.
    purchasable = Pointer().Selected()->Get<BoosterShopButton>();
    for (const auto& button : boosterShopsButtons) button->chosenMark->SetActive(button == purchasable);

    const Booster& booster = *purchasable->getBoosterType();
    const auto localiser = confirmationText->Object().Get<TextLocaliserUI>();
    confirmationText->text = FillConfirmation(localiser->SetLocalisedText("purchaseXForYFunds"), booster);
    purchaseIcon->sprite = booster.Icon();
    purchaseIcon->color = booster.ColorOverlay();
    priceText->text = std::to_string(booster.price);
    detailText->text = booster.GetLocalisedDescription();
    Log::Info("{}", static_cast<int>(Funds()));
}

void ShopManager::ConfirmPurchase() {
    if (!purchasable) return;
    bool paid = false;
    // The charge and the booster it pays for belong to one transaction. The events are raised
    // after it, so listeners find the purchase settled.
    Storage().Transaction([&] {
        paid = purchasable->Purchase() != IPurchasable::fundsAreShort;
        if (paid) BoosterContainer::GivePlayer(purchasable->getBoosterType(), 1);
    });
    if (paid) {
        OnPurchase.Raise(purchasable);
    } else {
        ShowShortfall();
        OnRefused.Raise();
    }
}

void ShopManager::ShowShortfall() const {
    // A price of 50 with funds of 30 reports 20 missing.
    const int missing = purchasable->getBoosterType()->price - Funds();
    detailText->text = fmt::format("<color=#ffb09c>{}</color>",
                                   LocalisationSystem::Fill("shopFundsShort", {std::to_string(missing)}));
}

}  // namespace Mossgrove
