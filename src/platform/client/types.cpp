/*
 * Enters the sample browser's components in a type table, and with them the methods that can be
 * called by name. The names are strings kept apart from the method pointers, so renaming a method
 * does not rename its operation.
 */
#include "platform/client/types.h"

#include "platform/client/sample/demo_lists.h"

void Mossgrove::RegisterPlatformClientTypes(Engine::TypeTable& types) {
    using namespace VexloDemo;
    types.Add<UILoadingScreen>();
    // AddLegacyToFirstAvatar takes an int, so whatever calls it by name has to supply one; the
    // other three take no argument.
    types.Add<VexloDemoManager>()
        .Operation("OnLoginButtonClick", &VexloDemoManager::OnLoginButtonClick)
        .Operation("OnCancelButtonClick", &VexloDemoManager::OnCancelButtonClick)
        .Operation("AddLegacyToFirstAvatar", &VexloDemoManager::AddLegacyToFirstAvatar)
        .Operation("CompareLastLegacyRecord", &VexloDemoManager::CompareLastLegacyRecord);
    types.Add<UIAssetsList>();
    types.Add<UIAssetsListItem>().Operation("OnShowRecordsButtonClick",
                                            &UIAssetsListItem::OnShowRecordsButtonClick);
    types.Add<UIAssetLegacyRecordsListItem>();
    types.Add<UIAssetLegacyRecordsList>()
        .Operation("OnIncrementLegacyButtonClick", &UIAssetLegacyRecordsList::OnIncrementLegacyButtonClick)
        .Operation("OnSetLegacyButtonClick", &UIAssetLegacyRecordsList::OnSetLegacyButtonClick)
        .Operation("OnZeroLegacyButtonClick", &UIAssetLegacyRecordsList::OnZeroLegacyButtonClick);
}
