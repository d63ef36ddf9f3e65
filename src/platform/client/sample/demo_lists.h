#pragma once

#include "platform/client/sample/vexlo_demo_manager.h"

namespace VexloDemo {

/// One avatar of the list, as its text form.
class UIAssetsListItem : public Component {
public:
    Ref<Text> text;
    Ref<SceneObject> highlight;  ///< active while the records below are this avatar's
    DATA_FIELDS(UIAssetsListItem, (Component), text, highlight)

    Ref<VexloDNADefaultAvatar> asset;

    void Setup(const Ref<VexloDNADefaultAvatar>& avatar);
    void OnShowRecordsButtonClick() const;
};

/// The user's avatars.
class UIAssetsList : public Component {
public:
    Ref<SceneObject> itemsParent;
    Ref<Template> itemPrefab;
    DATA_FIELDS(UIAssetsList, (Component), itemsParent, itemPrefab)

    void BuildList(const AssetList<VexloDNADefaultAvatar>& avatars) const;
    void ClearList() const { itemsParent->DestroyChildren(); }
    void Highlight(const Ref<VexloDNADefaultAvatar>& avatar) const;
};

/// One record of the list.
class UIAssetLegacyRecordsListItem : public Component {
public:
    Ref<Text> legacyInfoText;
    DATA_FIELDS(UIAssetLegacyRecordsListItem, (Component), legacyInfoText)

    void Setup(const VexloLegacyRecord& record) const;
};

/// The records of one avatar, and the buttons that write another.
class UIAssetLegacyRecordsList : public Component {
public:
    static inline Ref<UIAssetLegacyRecordsList> Instance;

    Ref<SceneObject> itemsParent;  ///< a GridLayout within a ScrollView
    Ref<Template> itemPrefab, empyListPrefab;
    Ref<VexloDemoManager> vexloDemo;
    Ref<TextField> inputLegacyNumber;
    DATA_FIELDS(UIAssetLegacyRecordsList, (Component), itemsParent, itemPrefab, empyListPrefab, vexloDemo,
                inputLegacyNumber)

    void BuildList(const Ref<VexloDNADefaultAvatar>& asset, const std::vector<VexloLegacyRecord>& records);
    void ClearList() const { itemsParent->DestroyChildren(); }
    void AddRecordToList(const VexloLegacyRecord& record, bool addToCollection);
    /// One more than the sample's own last record, 1 when there is none, and -1 when there is no such number.
    int IncrementLastLegacyRecordData() const;

    void OnIncrementLegacyButtonClick() const;
    void OnSetLegacyButtonClick() const;
    void OnZeroLegacyButtonClick() const { WriteRecord(0); }

protected:
    void OnCreate() override { Instance = this; }

private:
    void CreateListItems(const std::vector<VexloLegacyRecord>& records);
    void WriteRecord(int data) const {
        vexloDemo->AddLegacyRecord(selectedAsset, VexloAssetType::avatar, data);
    }

    Ref<VexloDNADefaultAvatar> selectedAsset;
    std::vector<VexloLegacyRecord> assetLegacyRecords;
    Ref<SceneObject> emptyMarker;
};

}  // namespace VexloDemo
