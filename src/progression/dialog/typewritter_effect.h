#pragma once

#include "services/audio/sound.h"

namespace Mossgrove {

/// Types a text into a label, character by character, with a breath after punctuation.
class TypewritterEffect : public Component {
public:
    float typeWritterSpeed = 50;  ///< characters a second
    DATA_FIELDS(TypewritterEffect, (Component), typeWritterSpeed)

    bool isRunning = false;

    /// Stops the text that was being typed. The sound, if any, plays for as long as the typing lasts.
    void Run(const std::string& textToType, Text& textLabel, const Ref<Sound>& lettering = {});
    void Stop();
    /// Shows the whole of the last text.
    void Stop(Text& textLabel) const { textLabel.text = textFull; }
    static bool IsPunctuation(char32_t character, float& waitTime);

protected:
    void OnDisable() override { Stop(); }

private:
    Routine TypeText(Ref<Text> label);

    Ref<Sound> sfx;
    std::string textFull;
    RoutineHandle typing;
};

}  // namespace Mossgrove
