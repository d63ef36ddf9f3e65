/*
 * Stands between a game and the platform's services: it looks up what each call needs, passes the
 * call on, and records a usage event when it succeeds. A sign-in by either path goes through
 * Welcome, which sets currentUser; the legacy calls need that user, and no event is recorded
 * without one. Callbacks given to a service are wrapped by For, so that late answers stop at an
 * owner that has gone.
 */
#include "platform/client/vexlo_core.h"

#include "engine/core/log.h"
#include "engine/scene/scene_set.h"
#include "platform/client/platform_settings.h"

namespace VexloServices {

using namespace Engine;

VexloCore::VexloCore(std::string gameId, bool enableDebug)
    : _gameId(std::move(gameId)), _debugEnabled(enableDebug) {
    // All five services share this one object, so the destructor ends them together by destroying
    // the object that _auth belongs to.
    SceneObject& services = Scenes().CreateObject("VexloServices");
    _legacyService = services.Add<VexloLegacyService>();
    _analytics = services.Add<VexloAnalytics>();
    _auth = services.Add<VexloAuth>();
    _smartContract = services.Add<VexloSmartContractManager>();
    _debug = services.Add<VexloDebug>();
    services.KeepAcrossScenes();
    // Read now, so that a mistake in the settings shows at the launch.
    PlatformSettings::Current();
}

VexloCore::~VexloCore() {
    // A sign-in still under way is called off while its service exists. The test below covers a
    // services object that went first.
    CancelAuthentication();
    if (_auth) _auth->Object().Destroy();
}

bool VexloCore::IsSetUp() { return PlatformSettings::Current() != nullptr; }

void VexloCore::AuthenticateCurrentUser(const Owner& owner, VexloAuth::OnLogin onComplete,
                                        OnFailure onFailure) {
    // Two owners are guarded: the inner For protects the caller's callback, the outer one this
    // core, which Welcome changes. Welcome runs first so that the caller's answer can already make
    // requests that need currentUser.
    const VexloAuth::OnLogin reply =
        [this, answer = For(owner, std::move(onComplete))](const std::optional<VexloUser>& user) {
            if (user) Welcome(*user);
            answer(user);
        };
    _auth->LoginUser(For(this, reply), _gameId, For(owner, std::move(onFailure)));
}

void VexloCore::AuthenticateLastUser(const std::function<void(const VexloUser&)>& onComplete,
                                     const std::function<void(const std::string&)>& onFailure) {
    // Capturing by reference is enough, because the answer comes before this function returns.
    // `onComplete` is called untested, so it must not be empty.
    const auto found = [&](const VexloUser& user) {
        Welcome(user);
        onComplete(user);
    };
    VexloAuth::LoginUserFromToken(_gameId, found, [&](const std::string& reason) {
        if (onFailure) onFailure("Failed to authenticate last user: " + reason);
    });
}

void VexloCore::CancelAuthentication() {
    if (_auth) _auth->CancelLogin();
}

void VexloCore::GetLegacyRecords(const Owner& owner, const Ref<VexloAsset>& asset, VexloAssetType assetType,
                                 OnRecords onSuccess, const std::string& gameId, OnFailure onFailure) {
    const auto id = RequireAssetId(asset, onFailure);
    if (!id) return;
    // The event follows the caller's answer and is recorded even if that owner has gone, since the
    // wrapped answer then simply does nothing.
    const OnRecords reply = [this, answer = For(owner, std::move(onSuccess))](const auto& records) {
        answer(records);
        Record(VexloServicesAction::legacy_requested);
    };
    // An empty game id means this game's own. value() throws std::bad_optional_access when nobody
    // has signed in.
    _legacyService->GetAssetLegacy(*id, std::string(NameOf(assetType)), gameId.empty() ? _gameId : gameId,
                                   currentUser.value().PublicKey, For(this, reply),
                                   For(owner, std::move(onFailure)));
}

void VexloCore::AddLegacyRecord(const Owner& owner, const Ref<VexloAsset>& asset, VexloAssetType assetType,
                                const std::string& data,
                                std::function<void(const VexloLegacyRecord&)> onSuccess,
                                OnFailure onFailure) {
    const auto id = RequireAssetId(asset, onFailure);
    if (!id) return;
    // The service's success callback carries no data, so this copy is what the caller receives.
    // The game id is always this core's own, so a game cannot write under another id here.
    const VexloLegacyRecord record{LegacyRecordTypeEnum::Achievement, *id, _gameId, data};
    const std::function<void()> reply = [this, record, answer = For(owner, std::move(onSuccess))] {
        Log::Info("Legacy record created");
        answer(record);
        Record(VexloServicesAction::legacy_saved);
    };
    _legacyService->AddAssetLegacy(record, std::string(NameOf(assetType)), currentUser.value().PublicKey,
                                   For(this, reply), For(owner, std::move(onFailure)));
}

std::string VexloCore::GetAssetId(const Ref<VexloAsset>& asset) const {
    return _smartContract->GetAssetId(asset);
}

std::optional<std::string> VexloCore::RequireAssetId(const Ref<VexloAsset>& asset,
                                                     const OnFailure& onFailure) const {
    std::string id = GetAssetId(asset);
    // The failure is reported before the empty result is returned, so callers only have to stop
    // and must not report it again.
    if (id != VexloSmartContractManager::unknownId) return id;
    ReportFailure("", {FailureReason::UnknownAsset, "Asset ID was not found!"}, onFailure);
    return std::nullopt;
}

void VexloCore::Welcome(const VexloUser& user) {
    // The user is stored first, because Record reads currentUser and would otherwise skip the
    // first login or credit a later one to the user before.
    currentUser = user;
    Record(VexloServicesAction::user_login);
}

void VexloCore::Record(VexloServicesAction action) const {
    if (currentUser) _analytics->RecordAction(action, _gameId, *currentUser, currentUser->Email);
}

}  // namespace VexloServices
