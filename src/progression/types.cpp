#include "progression/types.h"

#include "progression/reserves/map_types.h"
#include "progression/shop/shop_manager.h"

namespace Mossgrove {
namespace {

void RegisterShopTypes(TypeTable& types) {
    types.Add<BoosterShopButton>();
    types.Add<ShopManager>()
        .Operation("ChoosePurchase", &ShopManager::ChoosePurchase)
        .Operation("ConfirmPurchase", &ShopManager::ConfirmPurchase);
}

}  // namespace

void RegisterProgressionTypes(TypeTable& types) {
    RegisterMapTypes(types);
    RegisterShopTypes(types);
}

}  // namespace Mossgrove
