#include "platform/client/sample/demo_lists.h"

#include <limits>

namespace VexloDemo {

using VexloUtils::Convert::ParseInt32;

namespace {

constexpr int noNextNumber = -1;

void ScrollToEnd(const SceneObject& entries) {
    entries.Get<GridLayout>()->Arrange();
    entries.GetInParents<ScrollView>()->ScrollBy(entries.size.y);
}

}  // namespace

void UIAssetsListItem::Setup(const Ref<VexloDNADefaultAvatar>& avatar) {
    asset = avatar;
    text->text = avatar->ToString();
}

void UIAssetsListItem::OnShowRecordsButtonClick() const {
    VexloDemoManager::Instance->BeginWaiting();
    VexloDemoManager::Instance->ShowRecordsOf(asset);
}

void UIAssetsList::BuildList(const AssetList<VexloDNADefaultAvatar>& avatars) const {
    ClearList();
    for (const auto& avatar : avatars)
        itemPrefab->Instantiate(itemsParent).Get<UIAssetsListItem>()->Setup(avatar);
}

void UIAssetsList::Highlight(const Ref<VexloDNADefaultAvatar>& avatar) const {
    for (const auto& entry : itemsParent->GetAllInChildren<UIAssetsListItem>())
        entry->highlight->SetActive(entry->asset == avatar);
}

void UIAssetLegacyRecordsListItem::Setup(const VexloLegacyRecord& record) const {
    legacyInfoText->text =
        fmt::format("Type:{}, ItemId:{}, GameId:{}, Data:{}", NameOf(record.legacyRecordType), record.assetId,
                    record.gameAddress, record.data);
}

void UIAssetLegacyRecordsList::BuildList(const Ref<VexloDNADefaultAvatar>& asset,
                                         const std::vector<VexloLegacyRecord>& records) {
    assetLegacyRecords = records;
    selectedAsset = asset;
    CreateListItems(records);
}

void UIAssetLegacyRecordsList::CreateListItems(const std::vector<VexloLegacyRecord>& records) {
    ClearList();
    if (records.empty()) emptyMarker = empyListPrefab->Instantiate(itemsParent);
    for (const VexloLegacyRecord& record : records) AddRecordToList(record, false);
}

void UIAssetLegacyRecordsList::AddRecordToList(const VexloLegacyRecord& record, bool addToCollection) {
    if (emptyMarker) emptyMarker->Destroy();
    itemPrefab->Instantiate(itemsParent).Get<UIAssetLegacyRecordsListItem>()->Setup(record);
    if (!addToCollection) return;
    assetLegacyRecords.push_back(record);
    ScrollToEnd(*itemsParent);
}

int UIAssetLegacyRecordsList::IncrementLastLegacyRecordData() const {
    const auto last = std::ranges::find(assetLegacyRecords.rbegin(), assetLegacyRecords.rend(),
                                        vexloDemo->_gameId, &VexloLegacyRecord::gameAddress);
    if (last == assetLegacyRecords.rend()) return 1;
    const auto number = ParseInt32(last->data);
    return number && *number < std::numeric_limits<int32_t>::max() ? *number + 1 : noNextNumber;
}

void UIAssetLegacyRecordsList::OnIncrementLegacyButtonClick() const {
    if (const int next = IncrementLastLegacyRecordData(); next != noNextNumber) WriteRecord(next);
}

void UIAssetLegacyRecordsList::OnSetLegacyButtonClick() const {
    if (const auto number = ParseInt32(inputLegacyNumber->text)) WriteRecord(*number);
}

}  // namespace VexloDemo
