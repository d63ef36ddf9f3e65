/*
 * Swaps the usual guide for the other one when the avatar's records call for it. The records are
 * requested on the first frame and arrive through a callback, which sets the flag that
 * OnLateUpdate applies.
 */
#include "progression/tutorial/show_lady.h"

#include "platform/client/utils/convert.h"

namespace Mossgrove {

void ShowLady::OnFirstFrame() {
    const Ref<VexloVerdanManager> vexlo = VexloVerdanManager::instance;
    // Without the platform or an avatar, the flag stays false and the usual guide remains.
    if (!VexloVerdanManager::useVexlo || !vexlo || !vexlo->GetCurrentAvatar()) return;
    vexlo->GetLegacyRecords(
        this, vexlo->GetCurrentAvatar(), [this](const auto& records) { CheckRecords(records); },
        "vexlo-frst");
}

void ShowLady::CheckRecords(const VexloVerdanManager::Records& records) {
    if (records.empty()) Log::Error("No");
    for (const auto& record : records) {
        Log::Info("{}", VexloUtils::Convert::Excerpt(record.data));
        VexloVerdanManager::instance->CheckFernsagaEvent(record.data, _ShowLady);
    }
}

void ShowLady::OnLateUpdate() {
    // This is repeated each frame because the answer may come after the scene has started.
    for (const auto& usual : {_tutorialTimeline, _tutorialDialog}) usual->SetActive(!_ShowLady);
    for (const auto& hers : {_vexloTutorialTimeline, _vexloTutorialDialog}) hers->SetActive(_ShowLady);
    if (!_ShowLady) return;
    Image& portrait = *Object().Get<Image>();
    portrait.sprite = _newLady;
    portrait.SetEnabled(true);
}

}  // namespace Mossgrove
