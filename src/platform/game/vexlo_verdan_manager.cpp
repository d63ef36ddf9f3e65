/*
 * Signs the player in and holds the resulting avatars and items for the rest of the game.
 * LoginUser tries the last user and falls back to the browser; both paths meet in OnUserLoggedIn,
 * which requests avatars and items separately. Only the avatars' reply can complete the sign-in,
 * and signIn is the state that the selection screen polls meanwhile. Picking another avatar later
 * goes through SetCurrentAvatar, which reads the records anew.
 */
#include "platform/game/vexlo_verdan_manager.h"

#include "platform/client/vexlo_core.h"
#include "platform/game/avatar_menu.h"

namespace Mossgrove {

using namespace VexloServices;

// Both are defined here because the header only declares VexloCore, and the unique_ptr needs the
// complete type to destroy it.
VexloVerdanManager::VexloVerdanManager() = default;
VexloVerdanManager::~VexloVerdanManager() = default;

void VexloVerdanManager::OnCreate() {
    // The first manager stays across scenes, so one that a later scene brings along removes
    // itself.
    if (instance) return DestroyComponent();
    instance = this;
    Object().KeepAcrossScenes();
}

VexloCore& VexloVerdanManager::Core() {
    // Created on first use, so it does not matter whether a sign-in or OnFirstFrame gets here
    // first.
    if (!vexloCore) vexloCore = std::make_unique<VexloCore>(_gameId, true);
    return *vexloCore;
}

void VexloVerdanManager::LoginUser() {
    // The stored token of an account without an avatar would only lead to the same dead end again.
    const bool wantsOtherAccount = signIn == SignInState::NoAvatar;
    CancelLogin();
    if (!VexloCore::IsSetUp()) {
        signIn = SignInState::NotSetUp;
        return;
    }
    attempt.emplace();
    if (wantsOtherAccount) return LoginOtherUSer();
    Core().AuthenticateLastUser([this](const VexloUser& user) { OnUserLoggedIn(user); },
                                [this](const std::string& failed) {
                                    Log::Error("{}", failed);
                                    LoginOtherUSer();
                                });
}

void VexloVerdanManager::CancelLogin() {
    // A finished sign-in is left alone, so cancelling cannot undo Complete or wipe a failure that
    // is still to be shown.
    if (!IsSigningIn()) return;
    Core().CancelAuthentication();
    attempt.reset();
    signIn = SignInState::None;
}

void VexloVerdanManager::LoginOtherUSer() {
    signIn = SignInState::InBrowser;
    Core().AuthenticateCurrentUser(
        *attempt,
        [this](const std::optional<VexloUser>& user) {
            if (user) OnUserLoggedIn(*user);
        },
        [this](const VexloFailure& failure) {
            signIn =
                failure.reason == FailureReason::NoBrowser ? SignInState::NoBrowser : SignInState::Refused;
        });
}

void VexloVerdanManager::OnUserLoggedIn(const VexloUser& vexloUser) {
    // Set before the requests, so that the state written by a reply comes later and stands.
    signIn = SignInState::Fetching;
    try {
        // Both filters are loaded before the first request, so if either throws a FormatError
        // nothing has been sent.
        const auto avatarFilter = VexloDNAFilter::FromResource(AVATAR_FILTER_PATH);
        const auto itemFilter = VexloDNAFilter::FromResource(ITEM_FILTER_PATH);
        Core().GetUserAvatars<VerdanBlocksAvatar>(
            *attempt, vexloUser, avatarFilter, [this](const auto& avatars) { ReceiveAvatars(avatars); },
            [this](const VexloFailure&) { signIn = SignInState::Unreadable; });
        Core().GetUserItems<VerdanBlocksItem>(*attempt, vexloUser, itemFilter, ReceiveItems);
    } catch (const VexloUtils::FormatError& error) {
        Log::Error("VexloVerdanManager- {}", error.what());
        signIn = SignInState::Unreadable;
        return;
    }
    GetDinoAchieve();
}

void VexloVerdanManager::ReceiveAvatars(const AssetList<VerdanBlocksAvatar>& avatars) {
    _currentUserAvatars = avatars;
    for (size_t i = 0; i < avatars.size(); ++i)
        Log::Info("{} + {} + {}", avatars[i]->animal_species.value_or(""), i, avatars[i]->animal_Fur_color);
    // An empty list ends the attempt but leaves currentAvatar and isLoggedIn as they were.
    if (avatars.empty()) {
        Log::Error("VexloVerdanManager- The player owns no avatar");
        signIn = SignInState::NoAvatar;
        return;
    }
    // The first avatar is the default until the player picks a card.
    currentAvatar = avatars.front();
    isLoggedIn = true;
    signIn = SignInState::Complete;
    BuildAvatarsList();
    Log::Info("{}", currentAvatar->ToString());
}

void VexloVerdanManager::BuildAvatarsList() {
    // The scene may have no card list; the avatars stay stored, and the selection screen can build
    // from them later.
    if (const auto cards = VexloVerdanAvatarAssets::Instance()) cards->BuildList(_currentUserAvatars);
}

void VexloVerdanManager::ReceiveItems(const AssetList<VerdanBlocksItem>& items) {
    _currentUserItems = items;
    for (size_t i = 0; i < items.size(); ++i) Log::Info("{} + {}", i, items[i]->ToString());
}

void VexloVerdanManager::SetCurrentAvatar(const Ref<VexloDNADefaultAvatar>& otherAvatar) {
    Log::Info("Changed Avatar to: {}", otherAvatar->ToString());
    currentAvatar = otherAvatar.As<VerdanBlocksAvatar>();
    // Each call sends two requests, so with the default partners this makes six, for this game,
    // "vexlo-dino" and "vexlo-tree".
    LogLegacyRecords(_gameId);
    for (const std::string& partner : _gameIds) {
        Log::Info("{}", partner);
        LogLegacyRecords(partner);
    }
    // Called for the read it starts, since the remembered answer came from an earlier read; the
    // returned value is not used.
    GetDinoAchieve();
}

}  // namespace Mossgrove
