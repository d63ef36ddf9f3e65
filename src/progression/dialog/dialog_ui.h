#pragma once

#include <deque>

#include "progression/dialog/response_handler.h"
#include "progression/dialog/typewritter_effect.h"

namespace Mossgrove {

/// The dialog box. A tap finishes the line that is being typed, and another goes on. Its object also has a
/// TypewritterEffect and a ResponseHandler.
class DialogUI : public Component {
public:
    Ref<SceneObject> VexloAvatar;  ///< holds the player's avatar card
    Ref<SceneObject> dialogBox;
    Ref<Text> textLabel;
    Ref<Image> arrow, scientitst, _slide;
    Ref<Image> slideCard;          ///< shows and hides with the slide; optional
    Ref<Timeline> director;        ///< paused while the box is open; optional
    Ref<DialogObject> testDialog;  ///< what StartDialog shows
    Event<> OnNextDialog, OnEndDialog;
    DATA_FIELDS(DialogUI, (Component), VexloAvatar, dialogBox, textLabel, arrow, scientitst, _slide,
                slideCard, director, testDialog, OnNextDialog, OnEndDialog)

    /// True again only once every dialog that was waiting its turn has been shown.
    bool dialogueIsClosed = true;

    bool HasClosed() const { return dialogueIsClosed; }
    void StartDialog() { ShowDialog(testDialog); }
    /// While the box is open, the dialog waits for its turn.
    void ShowDialog(const Ref<DialogObject>& dialogObject);
    /// Ends the dialog that is showing, and goes on to the next if one is waiting.
    void CloseDialogBox();
    /// Shows the dialog that an answer leads to, ahead of any that are waiting, or closes the box.
    void FollowAnswer(const Response& response);
    void AddResponseEvents(const std::vector<ResponseEvent>& responseEvents) const;
    static const std::string& CheckDialogLanguage(const DialogObject& dialogObject, size_t index);

protected:
    void OnCreate() override;

private:
    void Open(const Ref<DialogObject>& dialog);
    void ShowPortrait() const;
    /// An empty picture hides it.
    void ShowSlide(const Ref<Sprite>& picture) const;
    void OfferAnswers(const DialogObject& dialog) const;
    Routine StepThroughDialog(Ref<DialogObject> dialog);
    Routine RunTypingEffect(std::string text, Ref<Sound> sound);

    Ref<ResponseHandler> responseHandler;
    Ref<TypewritterEffect> typewritterEffect;
    std::deque<Ref<DialogObject>> waiting;
    RoutineHandle stepping;
};

}  // namespace Mossgrove
