/*
 * Fills the menu's two lists from prefabs, one for avatar cards and one for legacy records. Each
 * build first destroys the parent's children, so building again replaces the list instead of
 * lengthening it.
 */
#include "platform/game/avatar_menu.h"

#include "platform/game/vexlo_avatar_ui.h"

namespace Mossgrove {

void VexloVerdanAvatarAssets::BuildList(const AssetList<VerdanBlocksAvatar>& avatars) const {
    itemsParent->DestroyChildren();
    int number = 0;
    for (const Ref<VerdanBlocksAvatar>& avatar : avatars) {
        SceneObject& card = itemPrefab->Instantiate(itemsParent);
        card.name = fmt::format("Card{}", ++number);
        card.Get<VexloAvatarUI>()->Setup(avatar);
    }
}

void VexloVerdanLegacyRecords::BuildList(const Ref<VexloDNADefaultAvatar>& asset,
                                         VexloVerdanManager::Records records) {
    selectedAsset = asset;
    verdanLegacyRecors = std::move(records);
    CreateListItems(verdanLegacyRecors);
}

void VexloVerdanLegacyRecords::CreateListItems(const VexloVerdanManager::Records& records) {
    ClearList();
    if (records.empty()) empyListPrefab->Instantiate(itemsParent);
    // The flag must be false here: BuildList passes verdanLegacyRecors itself, and a push_back
    // onto it would invalidate this loop.
    for (const VexloLegacyRecord& record : records) AddRecordToList(record, false);
}

void VexloVerdanLegacyRecords::AddRecordToList(const VexloLegacyRecord& record, bool addToCollection) {
    // Index 0 puts each entry above the earlier ones, so records A, B, C read C, B, A.
    empyListPrefab->Instantiate(itemsParent).SetSiblingIndex(0);
    if (addToCollection) verdanLegacyRecors.push_back(record);
}

}  // namespace Mossgrove
