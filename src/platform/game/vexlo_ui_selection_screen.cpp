/*
 * Runs the sign-in panel, from the invitation through the wait to the avatar menu or a failure
 * message. StartLogin starts the routine Corois, which asks VexloVerdanManager to sign in and then
 * polls its state once a frame, while Show turns each state into text and visible controls. The
 * flag useVexlo is shared with the manager's other users, so each way out of an attempt has to
 * settle it.
 */
#include "platform/game/vexlo_ui_selection_screen.h"

#include "engine/net/credential_store.h"
#include "platform/client/vexlo_core.h"
#include "platform/game/avatar_menu.h"

namespace Mossgrove {
namespace {

constexpr float avatarMenuScale = 0.95058f, popSeconds = 0.3f;
constexpr float spinnerDegreesPerSecond = -240;
/// A locked keyring asks the player for its password before it gives up the stored token.
constexpr double keyringPatience = 20;

const char* MessageKey(SignInState state) {
    switch (state) {
        case SignInState::InBrowser: return "signInInBrowser";
        case SignInState::Fetching: return "signInFetching";
        case SignInState::NotSetUp: return "signInNotSetUp";
        case SignInState::Refused: return "signInFailed";
        case SignInState::Unreadable: return "signInUnreadable";
        case SignInState::NoAvatar: return "signInNoAvatar";
        case SignInState::NoBrowser: return "signInNoBrowser";
        default: return "signInInvitation";
    }
}

SignInState Resting() {
    return VexloServices::VexloCore::IsSetUp() ? SignInState::None : SignInState::NotSetUp;
}

}  // namespace

void VexloUISelectionScreen::OnCreate() {
    // The flag and the avatars are static and outlive this component, so a newly created screen
    // can bring the menu back without another sign-in.
    if (!VexloVerdanManager::useVexlo) return;
    avatarMenu->SetActive(true);
    VexloVerdanAvatarAssets::Instance()->BuildList(VexloVerdanManager::GetCurrentAvatars());
}

void VexloUISelectionScreen::Open() {
    panel->SetActive(true);
    Show(Resting());
}

void VexloUISelectionScreen::Close() {
    CancelLogin();
    panel->SetActive(false);
}

void VexloUISelectionScreen::StartLogin() {
    if (!signingIn.IsRunning()) signingIn = StartRoutine(Corois());
}

void VexloUISelectionScreen::CancelLogin() {
    if (!signingIn.IsRunning()) return;
    // The routine has to stop too, or it would find the manager idle and present the cancelled
    // attempt as a failed one.
    signingIn.Stop();
    VexloVerdanManager::Instance()->CancelLogin();
    // The flag falls back to whether the avatar menu is already showing.
    VexloVerdanManager::useVexlo = avatarMenu->IsActive();
    Show(Resting());
}

void VexloUISelectionScreen::SkipVexloLogin() {
    CancelLogin();
    // This comes after CancelLogin, which may set the flag to true again.
    VexloVerdanManager::useVexlo = false;
    sceneTransitionManager->ChangeScene(SceneIndex::board);
}

Routine VexloUISelectionScreen::Corois() {
    // The wait applies only while the platform is set up and the credentials are busy. After 20
    // seconds the sign-in goes ahead regardless.
    const double patienceEnds = Time().RealNow() + keyringPatience;
    while (Resting() == SignInState::None && System().Credentials().IsBusy() &&
           Time().RealNow() < patienceEnds)
        co_await SpinFrame(SignInState::Fetching);

    const Ref<VexloVerdanManager> manager = VexloVerdanManager::Instance();
    // The state can be final at once, as with NotSetUp; the loop below then never runs and the
    // result is shown directly.
    manager->LoginUser();
    VexloVerdanManager::useVexlo = true;
    while (manager->IsSigningIn()) co_await SpinFrame(manager->SignIn());

    Show(manager->SignIn());
    if (manager->SignIn() != SignInState::Complete) {
        // The game goes on as it was before this attempt.
        VexloVerdanManager::useVexlo = avatarMenu->IsActive();
        Tweens::PunchScale(message->Object(), 0.08f, popSeconds);
        co_return;
    }
    // Each answer comes from the read before, so ask now, or the map would open without the dinosaur's
    // reserve.
    manager->GetDinoAchieve();
    panel->SetActive(false);
    avatarMenu->SetActive(true);
    Tweens::Scale(*avatarMenu, avatarMenuScale, popSeconds).From(Vec2{0}).SetEase(Ease::InExpo);
}

Routine VexloUISelectionScreen::SpinFrame(SignInState state) {
    Show(state);
    // Real time drives the turn, so its speed does not depend on the frame rate: a frame of 0.05 s
    // turns it by -12 degrees.
    spinner->rotation += spinnerDegreesPerSecond * Time().RealDelta();
    co_await NextFrame();
}

void VexloUISelectionScreen::Show(SignInState state) {
    const bool waiting = state == SignInState::InBrowser || state == SignInState::Fetching;
    // This relies on the order of SignInState: the failures stand from NotSetUp to the end, so a
    // state that is no failure must be declared before it.
    const bool failed = state >= SignInState::NotSetUp;
    message->SetLocalisedText(MessageKey(state));
    loadingBox->SetActive(waiting);
    signInButton->SetActive(!waiting);
    signInButton->Get<TextLocaliserUI>()->SetLocalisedText(
        failed && state != SignInState::NotSetUp ? "signInAgain" : "signIn");
    // Without a set-up platform the button is only dimmed and keeps the label "signIn", since
    // trying again would not help.
    signInButton->Get<CanvasGroup>()->alpha = state == SignInState::NotSetUp ? 0.45f : 1;
}

}  // namespace Mossgrove
