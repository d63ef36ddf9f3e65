#pragma once

#include "services/audio/sound.h"

namespace Mossgrove {

class DialogObject;

/// An answer that the player can pick at the end of a dialog.
struct Response {
    std::string responseText;  ///< shown in the player's language when it is also a localisation key
    Ref<Mossgrove::DialogObject> dialogObject;  ///< what follows; empty closes the box
    DATA_FIELDS(Response, (), responseText, dialogObject)

    const std::string& ResponseText() const { return responseText; }
    const Ref<Mossgrove::DialogObject>& DialogObject() const { return dialogObject; }
};

/// The lines of one dialog, and its answers.
class DialogObject : public Asset {
public:
    struct NewDialog {
        Ref<Sprite> slide;  ///< shown once this line is typed, and from then on
        Ref<Sprite> scientist;
        std::string dialog, dialogPT_BR;  ///< French players get the English
        std::string name;
        DATA_FIELDS(NewDialog, (), slide, scientist, dialog, dialogPT_BR, name)
    };

    std::vector<Response> responses;
    std::vector<NewDialog> dialogue;
    bool showAgain = false;
    Ref<Sound> letteringSfx;
    DATA_FIELDS(DialogObject, (Asset), responses, dialogue, showAgain, letteringSfx)

    const std::vector<NewDialog>& Dialogue() const { return dialogue; }
    const std::vector<Response>& Responses() const { return responses; }
    bool HasResponses() const { return !responses.empty(); }
    bool ShowAgain() const { return showAgain; }
    void CantshowAgain() { showAgain = false; }
    Ref<Sound> GetLetteringSFX() const { return letteringSfx; }
    std::string ToString() const { return AssetName() + " (DialogObject)"; }
};

}  // namespace Mossgrove
