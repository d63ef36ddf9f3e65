#pragma once

#include "platform/game/verdan_records.h"

namespace VexloEntities {
struct VexloUser;
}
namespace VexloServices {
class VexloCore;
}

namespace Mossgrove {

class Achievement;

/// How the latest sign-in stands. The last five are the ways in which it can fail.
enum class SignInState {
    None,
    InBrowser,
    Fetching,
    Complete,
    NotSetUp,
    Refused,
    Unreadable,
    NoAvatar,
    NoBrowser
};

/// The game's one link to the Vexlo platform, for the whole launch: it signs the player in, holds their
/// avatars and items, and reads and writes legacy records. Answers come in later frames; a failed read gives
/// none.
class VexloVerdanManager : public Component {
public:
    using Records = std::vector<VexloLegacyRecord>;
    using OnRecords = std::function<void(const Records&)>;

    static constexpr const char* ITEM_FILTER_PATH = "vexlo-common-files/filters/Verdan-Blocks-item_filter";
    static constexpr const char* AVATAR_FILTER_PATH =
        "vexlo-common-files/filters/Verdan-Blocks-avatar-filter";

    std::string _gameId = "vexlo-verdan";
    /// The partner games whose records are read. The second is Fernsaga.
    std::vector<std::string> _gameIds = {"vexlo-dino", "vexlo-tree"};
    DATA_FIELDS(VexloVerdanManager, (Component), _gameId, _gameIds)

    static inline PerLaunch<bool> useVexlo;    ///< the player chose to sign in, and has not skipped since
    static inline PerLaunch<bool> isLoggedIn;  ///< there is a current avatar
    static inline Ref<VexloVerdanManager> instance;

    VexloVerdanManager();
    ~VexloVerdanManager() override;

    static Ref<VexloVerdanManager> Instance() { return instance; }
    static const AssetList<VerdanBlocksAvatar>& GetCurrentAvatars() { return _currentUserAvatars; }
    static const AssetList<VerdanBlocksItem>& GetCurrentItems() { return _currentUserItems; }
    Ref<VerdanBlocksAvatar> GetCurrentAvatar() const { return currentAvatar; }
    /// It must be one of GetCurrentAvatars().
    void SetCurrentAvatar(const Ref<VexloDNADefaultAvatar>& otherAvatar);

    /// Silently with the stored token, or else through the platform's page.
    void LoginUser();
    /// Drops whatever a sign-in is still waiting for.
    void CancelLogin();
    SignInState SignIn() const { return signIn; }
    bool IsSigningIn() const { return signIn == SignInState::InBrowser || signIn == SignInState::Fetching; }
    /// The two replies to a sign-in, which come in either order.
    void ReceiveAvatars(const AssetList<VerdanBlocksAvatar>& avatars);
    static void ReceiveItems(const AssetList<VerdanBlocksItem>& items);

    /// Whether the dinosaur may appear, as of the last read that has completed. It starts a new one.
    bool GetDinoAchieve();
    /// Logs the current avatar's Fernsaga records.
    void FernsagaLegacy(bool showlady);
    /// Sets the flag when there is a current avatar and the data is a number other than 0, and clears it
    /// otherwise.
    void CheckFernsagaEvent(const std::string& legacyData, bool& ReachTwoThousandPoints) const;

    /// What a game has written to an avatar; this game unless another is named.
    void GetLegacyRecords(const Owner& owner, const Ref<VexloAsset>& asset, OnRecords onSuccess,
                          const std::string& otherGameID = {});
    void GetLastLegacyRecord(const Owner& owner, std::function<void(const VexloLegacyRecord&)> onSuccess);
    void CheckAchievement(const Achievement& achievement);

    void AddLegacyRecordToCurrentAvatar(const std::string& data);
    void AddLegacyRecordToCurrentAvatar(int data);
    void AddLegacyRecord(const Ref<VexloAsset>& asset, const std::string& data) { Write(asset, data, {}); }
    void AddLegacyRecord(const Ref<VexloAsset>& asset, int data) { Write(asset, std::to_string(data), {}); }

    int Order() const override { return -5; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override { Core(); }

private:
    VexloServices::VexloCore& Core();
    void LoginOtherUSer();
    void OnUserLoggedIn(const VexloEntities::VexloUser& vexloUser);
    static void BuildAvatarsList();
    static void OnLegacyAdded(const std::string& data) { Prefs().Save(data, data + "_Record"); }
    static void OnLegacyAdded(int data) { Prefs().Save(std::to_string(data), data); }
    void LogLegacyRecords(const std::string& gameID);
    void Write(const Ref<VexloAsset>& asset, const std::string& data, std::function<void()> onWritten);

    static inline PerLaunch<AssetList<VerdanBlocksAvatar>> _currentUserAvatars;
    static inline PerLaunch<AssetList<VerdanBlocksItem>> _currentUserItems;

    std::unique_ptr<VexloServices::VexloCore> vexloCore;
    Ref<VerdanBlocksAvatar> currentAvatar;
    SignInState signIn = SignInState::None;
    std::optional<Tracked> attempt;  ///< owns the replies to the latest sign-in
    bool value = false;              ///< the answer of the latest dinosaur read
};

}  // namespace Mossgrove
