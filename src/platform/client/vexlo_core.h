#pragma once

#include "platform/client/analytics/vexlo_analytics.h"
#include "platform/client/auth/vexlo_auth.h"
#include "platform/client/chain/vexlo_smart_contract_manager.h"
#include "platform/client/debug/vexlo_debug.h"
#include "platform/client/legacy/vexlo_legacy_service.h"

namespace VexloServices {

/// The one way in to the Vexlo platform: sign-in, the player's avatars and items, and legacy records, each
/// with its usage event. Nothing here waits, and everything that is asked ends, in its answer or in
/// `onFailure`. No callback is run once its `owner` (usually `this`) has gone. Everything but the sign-in
/// needs a signed-in user.
class VexloCore : public Engine::Tracked {
public:
    /// Creates the object "VexloServices", which outlasts scenes and ends with this. With `enableDebug`,
    /// asset lists obey the override file.
    VexloCore(std::string gameId, bool enableDebug);
    VexloCore(const VexloCore&) = delete;
    VexloCore& operator=(const VexloCore&) = delete;
    ~VexloCore() override;

    /// Whether there are platform settings. Without them nothing is sent anywhere and every sign-in fails.
    static bool IsSetUp();
    /// The user of the last sign-in that succeeded.
    const std::optional<VexloUser>& CurrentUser() const { return currentUser; }

    /// Through the login page. `onComplete` comes in a later frame unless the sign-in is cancelled or started
    /// anew; when it has no user, `onFailure` has just said why.
    void AuthenticateCurrentUser(const Engine::Owner& owner, VexloAuth::OnLogin onComplete,
                                 OnFailure onFailure = {});
    /// With the stored token; answers before it returns.
    void AuthenticateLastUser(const std::function<void(const VexloUser&)>& onComplete,
                              const std::function<void(const std::string&)>& onFailure = {});
    void CancelAuthentication();

    /// T derives from VexloAsset and has DATA_FIELDS. The records last for the rest of the launch.
    template <class T>
    void GetUserAvatars(const Engine::Owner& owner, const VexloUser& user, const VexloDNAFilter& filter,
                        const OnAssets<T>& onComplete, const OnFailure& onFailure = {}) {
        const OnAssets<T> answer = For(owner, onComplete);
        const OnAssets<T> overridden = [=, debug = _debug,
                                        chain = _smartContract](const AssetList<T>& avatars) {
            debug->OverrideAvatars<T>(avatars, user, filter, *chain, answer);
        };
        _smartContract->GetAvatars<T>(user, filter, _debugEnabled ? overridden : answer,
                                      For(owner, onFailure));
        Record(VexloServicesAction::avatars_requested);
    }

    template <class T>
    void GetUserItems(const Engine::Owner& owner, const VexloUser& user, const VexloDNAFilter& filter,
                      const OnAssets<T>& onComplete, const OnFailure& onFailure = {}) {
        const OnAssets<T> answer = For(owner, onComplete);
        const OnAssets<T> overridden = [=, debug = _debug,
                                        chain = _smartContract](const AssetList<T>& items) {
            debug->OverrideItems<T>(items, user, filter, *chain, answer);
        };
        _smartContract->GetItems<T>(user, filter, _debugEnabled ? overridden : answer, For(owner, onFailure));
        Record(VexloServicesAction::items_requested);
    }

    /// What a game has written to an asset; an empty `gameId` is this game. The asset must be the very record
    /// that a read handed out: for any other, `onFailure` comes before the call returns.
    void GetLegacyRecords(const Engine::Owner& owner, const Engine::Ref<VexloAsset>& asset,
                          VexloAssetType assetType, OnRecords onSuccess, const std::string& gameId = {},
                          OnFailure onFailure = {});
    /// Writes an achievement of this game to an asset.
    void AddLegacyRecord(const Engine::Owner& owner, const Engine::Ref<VexloAsset>& asset,
                         VexloAssetType assetType, const std::string& data,
                         std::function<void(const VexloLegacyRecord&)> onSuccess = {},
                         OnFailure onFailure = {});
    /// The token id in decimal, or "-1" for a record that no read handed out.
    std::string GetAssetId(const Engine::Ref<VexloAsset>& asset) const;

private:
    /// A callback that does nothing once its owner has gone, or when it is absent.
    template <class... Args>
    static std::function<void(Args...)> For(const Engine::Owner& owner,
                                            std::function<void(Args...)> callback) {
        return [owner, callback = std::move(callback)](Args... args) {
            if (owner && callback) callback(args...);
        };
    }

    void Welcome(const VexloUser& user);
    void Record(VexloServicesAction action) const;
    /// Reports the failure when it has none.
    std::optional<std::string> RequireAssetId(const Engine::Ref<VexloAsset>& asset,
                                              const OnFailure& onFailure) const;

    std::optional<VexloUser> currentUser;
    Engine::Ref<VexloLegacyService> _legacyService;
    Engine::Ref<VexloAuth> _auth;
    Engine::Ref<VexloSmartContractManager> _smartContract;
    Engine::Ref<VexloAnalytics> _analytics;
    Engine::Ref<VexloDebug> _debug;
    std::string _gameId;
    bool _debugEnabled;
};

}  // namespace VexloServices
