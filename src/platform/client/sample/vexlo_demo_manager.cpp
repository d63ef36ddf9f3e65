/*
 * Drives a scene that signs a user in, lists the avatars and logs the items, and reads and writes
 * legacy records through one VexloCore. Both ways of signing in meet in OnUserLoggedIn; the
 * avatars that come back fill the asset list and lead to a request for the first one's records,
 * whose answer takes the loading screen away. Login, avatar and legacy requests report failure
 * through TellPlayer. The core exists only from OnFirstFrame until OnDestroy, so the handlers that
 * use it must run between the two.
 */
#include "platform/client/sample/vexlo_demo_manager.h"

#include "engine/net/credential_store.h"
#include "platform/client/sample/demo_lists.h"

namespace VexloDemo {

void VexloDemoManager::OnCreate() {
    // A second manager removes its own object, so Instance stays with the first.
    if (Instance)
        Object().Destroy();
    else
        Instance = this;
}

void VexloDemoManager::OnFirstFrame() {
    vexloCore.emplace(_gameId, true);
    legacyGameIdInput->onEndEdit.Subscribe(this,
                                           [this](const std::string& text) { OnGameIdInputEndEdit(text); });
    StartRoutine(SignInSilently());
}

Routine VexloDemoManager::SignInSilently() {
    constexpr double keyringSeconds = 3;
    BeginWaiting();
    // The game may have been launched straight into this scene, with the keyring still to answer.
    const double giveUp = Time().RealNow() + keyringSeconds;
    // Ends as soon as the credential store is idle, or once the limit has passed: a wait begun at
    // 10.0 gives up after 13.0 and tries the token anyway.
    co_await Until([&] { return !System().Credentials().IsBusy() || Time().RealNow() > giveUp; });
    // The answer comes before the call returns. Success leaves the loading screen up for the
    // requests that follow; failure hides it without a sentence, as the player can still use the
    // login button.
    vexloCore->AuthenticateLastUser([&](const VexloUser& user) { OnUserLoggedIn(user); },
                                    [](const std::string&) { UILoadingScreen::Instance->Hide(); });
}

void VexloDemoManager::OnLoginButtonClick() {
    BeginWaiting();
    const auto answered = [this](const std::optional<VexloUser>& user) {
        // Without a user there is nothing to do here, because the failure callback has already
        // told the player why.
        if (user) OnUserLoggedIn(*user);
    };
    vexloCore->AuthenticateCurrentUser(this, answered, TellPlayer());
}

void VexloDemoManager::OnCancelButtonClick() {
    vexloCore->CancelAuthentication();
    // A cancelled sign-in never runs its completion callback, so the screen has to be hidden here.
    UILoadingScreen::Instance->Hide();
}

void VexloDemoManager::OnUserLoggedIn(const VexloUser& user) {
    // The user is captured by value, since the answer may come after the caller's reference has
    // ended. The item request below is separate: it only writes to the log, and its failure is not
    // shown to the player.
    vexloCore->GetUserAvatars<VexloDNADefaultAvatar>(
        this, user, VexloDNAFilter::DefaultAvatarFilter(),
        [this, user](const auto& avatars) { OnAvatars(user, avatars); }, TellPlayer());
    vexloCore->GetUserItems<VexloDNADefaultItem>(this, user, VexloDNAFilter::DefaultItemFilter(),
                                                 [](const auto& items) {
                                                     Log::Info("Items:");
                                                     for (const auto& item : items)
                                                         Log::Info("{}", item->ToString());
                                                 });
}

void VexloDemoManager::OnAvatars(const VexloUser& user, const AssetList<VexloDNADefaultAvatar>& avatars) {
    googleLoginObject->SetActive(false);
    profileNameObject->SetActive(true);
    profileNameText->text = user.Name;
    assetList->ClearList();
    legacyRecordsList->ClearList();
    _userAvatars = avatars;
    // Null stands for a player without avatars. It must be set before ShowAvatarRecords, which
    // reads it.
    firstAvatar = avatars.empty() ? nullptr : avatars.front();
    BuildAvatarList();
    ShowAvatarRecords();
    // With an avatar, the answer to the records request hides the loading screen. Without one no
    // request was made, so it is hidden below.
    if (firstAvatar) return;
    Log::Error("VexloDemoManager- The player owns no avatar");
    UILoadingScreen::Instance->Hide();
    ShowProblem("NoAvatar");
}

void VexloDemoManager::BuildAvatarList() const { assetList->BuildList(_userAvatars); }

void VexloDemoManager::ShowAvatarRecords() {
    // An edit of the game id also leads here, possibly before anyone has signed in; the null
    // avatar then keeps the request from being made.
    if (firstAvatar) ShowRecordsOf(firstAvatar);
}

void VexloDemoManager::ShowRecordsOf(const Ref<VexloDNADefaultAvatar>& avatar) {
    // The avatar is captured so that the list and the highlight belong to the one that was asked
    // for, even when the answer comes later.
    GetLegacyRecords(avatar, VexloAssetType::avatar, [this, avatar](const auto& records) {
        legacyRecordsList->BuildList(avatar, records);
        assetList->Highlight(avatar);
        UILoadingScreen::Instance->Hide();
    });
}

void VexloDemoManager::GetLegacyRecords(const Ref<VexloAsset>& asset, VexloAssetType assetType,
                                        OnRecords onSuccess) {
    ShowProblem("");
    vexloCore->GetLegacyRecords(this, asset, assetType, std::move(onSuccess), legacyGameIdInput->text,
                                TellPlayer());
}

void VexloDemoManager::GetLastLegacyRecord(std::function<void(const VexloLegacyRecord&)> onSuccess) {
    GetLegacyRecords(firstAvatar, VexloAssetType::avatar,
                     [onSuccess = std::move(onSuccess)](const auto& records) {
                         // The last element counts as the latest record. For an empty list
                         // onSuccess is not run at all.
                         if (!records.empty()) onSuccess(records.back());
                     });
}

void VexloDemoManager::CompareLastLegacyRecord() {
    GetLastLegacyRecord([this](const VexloLegacyRecord& last) {
        // The comparison is of exact text, so a record "7" does not match "07" or "7 ".
        if (last.data == dataToCompoareInput->text) popupAnimator->Play("Read Legacy");
    });
}

void VexloDemoManager::AddLegacyRecord(const Ref<VexloAsset>& asset, VexloAssetType assetType, int data) {
    BeginWaiting();
    // The core hands back the record it sent, so the list grows by one without being read again.
    const auto written = [this](const VexloLegacyRecord& record) {
        legacyRecordsList->AddRecordToList(record, true);
        UILoadingScreen::Instance->Hide();
        popupAnimator->Play("Write Legacy");
    };
    vexloCore->AddLegacyRecord(this, asset, assetType, std::to_string(data), written, TellPlayer());
}

void VexloDemoManager::BeginWaiting() const {
    ShowProblem("");
    UILoadingScreen::Instance->Show();
}

void VexloDemoManager::ShowProblem(std::string_view name) const {
    problems->SetActive(!name.empty());
    // Each child is set either way, so the sentence of an earlier problem goes off when another
    // comes on. "NoAvatar" lights only the child of that name.
    for (const auto& sentence : problems->Children()) sentence->SetActive(sentence->name == name);
}

OnFailure VexloDemoManager::TellPlayer() {
    // The callback holds a bare `this`. That works because the core is also given this manager as
    // owner and drops late failures once it has gone.
    return [this](const VexloFailure& failure) {
        UILoadingScreen::Instance->Hide();
        ShowProblem(NameOf(failure.reason));
    };
}

}  // namespace VexloDemo
