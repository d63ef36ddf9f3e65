/*
 * Runs dialogs in one box, a line at a time, and queues those asked for while it is open. Opening
 * a dialog starts a routine that types a line, waits for a tap and goes on. At the end it either
 * offers the answers and leaves the next step to FollowAnswer, or waits for a tap and closes the
 * box. Closing opens the next dialog in the queue, if there is one, so the director stays paused
 * until the queue is empty.
 */
#include "progression/dialog/dialog_ui.h"

#include "platform/game/vexlo_avatar_ui.h"
#include "platform/game/vexlo_verdan_manager.h"
#include "services/localisation/localisation_system.h"
#include "services/ui/ui_hover.h"

namespace Mossgrove {
namespace {

/// The tap of this very frame has been used already.
Routine NextTap() {
    // Without this frame's wait, the tap that cut the typing short would also skip the line.
    co_await NextFrame();
    co_await Until([] { return Input().PrimaryPressedThisFrame(); });
}

}  // namespace

void DialogUI::OnCreate() {
    responseHandler = Object().Get<ResponseHandler>();
    typewritterEffect = Object().Get<TypewritterEffect>();
    // Needs the typewriter effect fetched above, since closing stops it.
    CloseDialogBox();
}

const std::string& DialogUI::CheckDialogLanguage(const DialogObject& dialogObject, size_t index) {
    // Throws std::out_of_range for an index past the last line.
    const DialogObject::NewDialog& line = dialogObject.dialogue.at(index);
    return LocalisationSystem::Choose(line.dialog, line.dialogPT_BR);
}

void DialogUI::AddResponseEvents(const std::vector<ResponseEvent>& responseEvents) const {
    responseHandler->AddResponseEvents(responseEvents);
}

void DialogUI::ShowDialog(const Ref<DialogObject>& dialogObject) {
    if (dialogueIsClosed)
        Open(dialogObject);
    else
        waiting.push_back(dialogObject);
}

void DialogUI::FollowAnswer(const Response& response) {
    // What follows an answer opens directly, ahead of the dialogs that are waiting.
    if (response.dialogObject)
        Open(response.dialogObject);
    else
        CloseDialogBox();
}

void DialogUI::CloseDialogBox() {
    stepping.Stop();
    typewritterEffect->Stop();
    ShowSlide(nullptr);
    if (!waiting.empty()) {
        // Copied before the pop, which destroys the queue's own reference.
        const Ref<DialogObject> next = waiting.front();
        waiting.pop_front();
        return Open(next);
    }
    dialogBox->SetActive(false);
    textLabel->text.clear();
    scientitst->SetEnabled(false);
    VexloAvatar->SetActive(false);
    if (director) director->Resume();
    dialogueIsClosed = true;
}

void DialogUI::Open(const Ref<DialogObject>& dialog) {
    // From here on ShowDialog queues. Open stops no running dialog itself, so the previous one
    // must have ended.
    dialogueIsClosed = false;
    ShowPortrait();
    dialogBox->SetActive(true);
    if (director) director->Pause();
    stepping = StartRoutine(StepThroughDialog(dialog));
}

void DialogUI::ShowPortrait() const {
    const Ref<VexloVerdanManager> vexlo = VexloVerdanManager::instance;
    // The avatar takes the scientist's place only if it is switched on, the manager exists and a
    // current avatar is set; otherwise the scientist is shown.
    const bool asAvatar = VexloVerdanManager::useVexlo && vexlo && vexlo->GetCurrentAvatar();
    scientitst->SetEnabled(!asAvatar);
    VexloAvatar->SetActive(asAvatar);
    if (!asAvatar) return;
    VexloAvatar->GetInChildren<VexloAvatarUI>()->SetupOnly(vexlo->GetCurrentAvatar());
    if (const Ref<UIHover> hover = VexloAvatar->GetInChildren<UIHover>()) hover->SetEnabled(false);
}

void DialogUI::ShowSlide(const Ref<Sprite>& picture) const {
    _slide->sprite = picture;
    _slide->SetEnabled(bool(picture));
    if (slideCard) slideCard->SetEnabled(bool(picture));
}

// Takes its own reference, which keeps the dialog alive across the waits.
Routine DialogUI::StepThroughDialog(Ref<DialogObject> dialog) {
    for (size_t i = 0; i < dialog->dialogue.size(); ++i) {
        const DialogObject::NewDialog line = dialog->dialogue[i];
        scientitst->sprite = line.scientist;
        arrow->SetEnabled(false);
        // A line by Bee reads "Bee: Hello", or just "Hello" when useVexlo is on.
        const std::string text =
            (VexloVerdanManager::useVexlo ? "" : line.name + ": ") + CheckDialogLanguage(*dialog, i);
        co_await RunTypingEffect(text, dialog->letteringSfx);

        // Typing may have been stopped halfway, so the whole line is set here.
        textLabel->text = text;
        if (line.slide) ShowSlide(line.slide);
        // The last line before answers gets no arrow and waits for no tap, and OnNextDialog is not
        // raised for it.
        if (i + 1 == dialog->dialogue.size() && dialog->HasResponses()) break;

        arrow->SetEnabled(true);
        Log::Info("text end");
        co_await NextTap();
        Log::Info("next text");
        OnNextDialog.Raise();
    }
    if (dialog->HasResponses()) co_return OfferAnswers(*dialog);

    OnEndDialog.Raise();
    ShowSlide(nullptr);
    // This is a second tap after the last line: the first left the loop, this one closes the box.
    co_await NextTap();
    // Stops this very routine and may start the next dialog's, so it has to be the last step.
    CloseDialogBox();
}

// The text is taken by value because the routine outlives the call that starts it.
Routine DialogUI::RunTypingEffect(std::string text, Ref<Sound> sound) {
    typewritterEffect->Run(text, *textLabel, sound);
    while (typewritterEffect->isRunning) {
        // Waits before it looks at the input, so that the tap which brought up this line does not
        // end its typing at once.
        co_await NextFrame();
        if (Input().PrimaryPressedThisFrame()) typewritterEffect->Stop();
    }
}

void DialogUI::OfferAnswers(const DialogObject& dialog) const {
    responseHandler->ShowResponses(dialog.responses);
    // The bound events are optional, and are handed over after the answers are shown.
    if (const Ref<DialogResponseEvent> bound = Object().Get<DialogResponseEvent>()) {
        Log::Info("oi");
        AddResponseEvents(bound->events);
    }
}

}  // namespace Mossgrove
