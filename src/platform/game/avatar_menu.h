#pragma once

#include "platform/game/vexlo_verdan_manager.h"
#include "services/systems/singleton.h"

namespace Mossgrove {

/// The menu's list of avatar cards. Keep it on an active object, so that it is found while the list is
/// hidden.
class VexloVerdanAvatarAssets : public Singleton<VexloVerdanAvatarAssets> {
public:
    Ref<SceneObject> itemsParent;
    Ref<Template> itemPrefab;
    DATA_FIELDS(VexloVerdanAvatarAssets, (Component), itemsParent, itemPrefab)

    /// The cards are named Card1, Card2 and so on.
    void BuildList(const AssetList<VerdanBlocksAvatar>& avatars) const;
};

/// A list with an entry for each legacy record, the newest on top.
class VexloVerdanLegacyRecords : public Singleton<VexloVerdanLegacyRecords> {
public:
    Ref<Template> empyListPrefab;  ///< an entry, and also the marker of a list without any
    Ref<SceneObject> itemsParent;
    DATA_FIELDS(VexloVerdanLegacyRecords, (Component), empyListPrefab, itemsParent)

    Ref<VexloDNADefaultAvatar> selectedAsset;

    static Ref<VexloVerdanManager> vexloDemo() { return VexloVerdanManager::Instance(); }
    const VexloVerdanManager::Records& GetVerdanLegacyRecords() const { return verdanLegacyRecors; }

    void BuildList(const Ref<VexloDNADefaultAvatar>& asset, VexloVerdanManager::Records records);
    void ClearList() const { itemsParent->DestroyChildren(); }
    void AddRecordToList(const VexloLegacyRecord& record, bool addToCollection);
    /// The records are handed to BuildList: the view fetches nothing itself.
    static void GetAvatarLegacyRecords() {}

private:
    void CreateListItems(const VexloVerdanManager::Records& records);

    VexloVerdanManager::Records verdanLegacyRecors;
};

}  // namespace Mossgrove
