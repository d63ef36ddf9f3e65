/*
 * Adds the types of the map, the story and the shop to the type table, one function for each
 * group. RegisterProgressionTypes is the way in and runs all three on the same table, so a type
 * added to any group is registered through that one call.
 */
#include "progression/types.h"

#include "board/animals/animal_behaviour.h"
#include "progression/achievements/achievement_display.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/collection/reorganize_inside_grid.h"
#include "progression/memory/memory_card_game.h"
#include "progression/reserves/gallery_manager.h"
#include "progression/shop/shop_manager.h"
#include "progression/tutorial/show_lady.h"
#include "progression/tutorial/tutorial_manager.h"

namespace Mossgrove {
namespace {

// The entries are the same as in RegisterMapTypes, so a change to one list needs the same change
// in the other to keep them equal.
void RegisterMap(TypeTable& types) {
    types.Add<Gallery>();
    types.Add<GalleryManager>()
        .Operation("PurgeSaves", &GalleryManager::PurgeSaves)
        .Operation("PositionGallerySelection", &GalleryManager::PositionGallerySelection);
    types.Add<GallerySelection>();
    types.Add<EmptyGallery>();
    types.Add<Collectable>();

    types.Add<CameraSelection>();
    types.Add<CameraMovement>().Operation("CanMoveBool", &CameraMovement::CanMoveBool);
    types.Add<CameraZoom>();
    types.Add<CameraConfiner>();
    types.Add<BackgroundCameraFollow>();

    types.Add<ReorganizeInsideGrid>();
    types.Add<ScientificProgressManager>();

    types.Add<Achievement>();
    types.Add<AchievementManager>();
    types.Add<AchievementDisplay>();
}

// This list likewise matches RegisterStoryTypes, including the operation names.
void RegisterStory(TypeTable& types) {
    types.Add<DialogObject>();
    types.Add<DialogUI>()
        .Operation("StartDialog", &DialogUI::StartDialog)
        .Operation("ShowDialog", &DialogUI::ShowDialog)
        .Operation("CloseDialogBox", &DialogUI::CloseDialogBox);
    types.Add<DialogResponseEvent>();
    types.Add<ResponseHandler>();
    types.Add<TypewritterEffect>();

    // The two concrete lesson lists are added, but not the template they derive from.
    types.Add<TutorialToShow>();
    types.Add<TutorialAnimal>();
    types.Add<TutorialManager>();
    types.Add<ShowLady>();

    types.Add<CardAsset>();
    types.Add<MemoryCardGame>().Operation("LeaveWithFunds", &MemoryCardGame::LeaveWithFunds);
}

void RegisterShop(TypeTable& types) {
    types.Add<BoosterShopButton>();
    // Choosing comes before confirming, which does nothing without a choice. InitializeShop needs
    // no name here, since the shop runs it on its first frame.
    types.Add<ShopManager>()
        .Operation("ChoosePurchase", &ShopManager::ChoosePurchase)
        .Operation("ConfirmPurchase", &ShopManager::ConfirmPurchase);
}

}  // namespace

void RegisterProgressionTypes(TypeTable& types) {
    RegisterMap(types);
    RegisterStory(types);
    RegisterShop(types);
}

}  // namespace Mossgrove
