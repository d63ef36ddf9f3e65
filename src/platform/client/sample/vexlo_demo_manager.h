#pragma once

#include "engine/engine.h"
#include "platform/client/vexlo_core.h"

/// The sample browser: a scene that shows a developer the whole client at work.
namespace VexloDemo {

using namespace Engine;
using namespace VexloServices;

class UIAssetsList;
class UIAssetLegacyRecordsList;

/// How a game gives the platform's item a trait of its own.
struct QuorbleItem : VexloDNADefaultItem {
    std::string origin;
    DATA_FIELDS(QuorbleItem, (VexloDNADefaultItem), origin)
};

/// Covers the scene while it waits for the platform.
class UILoadingScreen : public Component {
public:
    static inline Ref<UILoadingScreen> Instance;

    Ref<SceneObject> overlay;
    DATA_FIELDS(UILoadingScreen, (Component), overlay)

    void Show() const { overlay->SetActive(true); }
    void Hide() const { overlay->SetActive(false); }

protected:
    void OnCreate() override { Instance = this; }
};

/// Signs in, lists the user's avatars, and reads and writes their legacy records.
class VexloDemoManager : public Component {
public:
    static inline Ref<VexloDemoManager> Instance;

    std::string _gameId = "VexloDemo";
    Ref<SceneObject> googleLoginObject, profileNameObject;
    Ref<Text> profileNameText;
    Ref<TextField> legacyGameIdInput, dataToCompoareInput;
    Ref<UIAssetsList> assetList;
    Ref<UIAssetLegacyRecordsList> legacyRecordsList;
    Ref<Animator> popupAnimator;
    /// Holds a sentence for each FailureReason, named after it, and one named NoAvatar.
    Ref<SceneObject> problems;
    DATA_FIELDS(VexloDemoManager, (Component), _gameId, googleLoginObject, profileNameObject, profileNameText,
                legacyGameIdInput, dataToCompoareInput, assetList, legacyRecordsList, popupAnimator, problems)

    void OnLoginButtonClick();
    /// Stops waiting: a sign-in is called off, and any other answer is shown when it comes.
    void OnCancelButtonClick();

    /// Lists the records of the first avatar.
    void ShowAvatarRecords();
    void ShowRecordsOf(const Ref<VexloDNADefaultAvatar>& avatar);
    /// Those of the game whose id is typed in, or else the sample's own.
    void GetLegacyRecords(const Ref<VexloAsset>& asset, VexloAssetType assetType, OnRecords onSuccess);
    void GetLastLegacyRecord(std::function<void(const VexloLegacyRecord&)> onSuccess);
    void CompareLastLegacyRecord();
    void AddLegacyRecord(const Ref<VexloAsset>& asset, VexloAssetType assetType, int data);
    void AddLegacyToFirstAvatar(int data) { AddLegacyRecord(firstAvatar, VexloAssetType::avatar, data); }

    void BeginWaiting() const;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnDestroy() override { vexloCore.reset(); }

private:
    Routine SignInSilently();
    void OnUserLoggedIn(const VexloUser& user);
    void OnAvatars(const VexloUser& user, const AssetList<VexloDNADefaultAvatar>& avatars);
    void BuildAvatarList() const;
    void OnGameIdInputEndEdit(const std::string& /*text*/) { ShowAvatarRecords(); }
    /// No sentence is shown for an empty name.
    void ShowProblem(std::string_view name) const;
    OnFailure TellPlayer();

    std::optional<VexloCore> vexloCore;
    AssetList<VexloDNADefaultAvatar> _userAvatars;
    Ref<VexloDNADefaultAvatar> firstAvatar;
};

}  // namespace VexloDemo
