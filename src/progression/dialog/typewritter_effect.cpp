/*
 * Types a text into a label at a steady rate, with a sound for as long as it lasts. Run ends any
 * earlier typing and starts the TypeText coroutine; Stop ends both coroutine and sound, and
 * TypeText calls it too after the last character.
 */
#include "progression/dialog/typewritter_effect.h"

#include "services/audio/audio_manager.h"

namespace Mossgrove {
namespace {

struct Punctuation {
    std::u32string_view Punctuations;
    float WaitTime;
};

constexpr Punctuation punctuations[] = {{U",?!", 0.3f}, {U";:", 0.6f}};

/// A run of marks pauses once, after the last, and the end of the text not at all.
float PauseAfter(const std::u32string& text, size_t position) {
    // In "What?! No" the "?" gives 0 because a mark follows it, and the "!" gives 0.3 seconds.
    float pause = 0, next = 0;
    const bool pauses = position + 1 < text.size() &&
                        TypewritterEffect::IsPunctuation(text[position], pause) &&
                        !TypewritterEffect::IsPunctuation(text[position + 1], next);
    return pauses ? pause : 0;
}

}  // namespace

bool TypewritterEffect::IsPunctuation(char32_t character, float& waitTime) {
    waitTime = 0;
    for (const Punctuation& group : punctuations)
        if (group.Punctuations.find(character) != std::u32string_view::npos) waitTime = group.WaitTime;
    return waitTime > 0;
}

void TypewritterEffect::Run(const std::string& textToType, Text& textLabel, const Ref<Sound>& lettering) {
    // Must come before sfx is replaced, or the old sound would play on.
    Stop();
    textFull = textToType;
    sfx = lettering;
    typing = StartRoutine(TypeText(textLabel));
}

void TypewritterEffect::Stop() {
    typing.Stop();
    if (std::exchange(isRunning, false) && sfx) AudioManager::instance->Stop(sfx, StopMode::Immediate);
}

Routine TypewritterEffect::TypeText(Ref<Text> label) {
    isRunning = true;
    if (sfx) AudioManager::instance->Play(sfx);
    label->text.clear();

    // Whole code points, so that no cut falls inside a multi-byte character.
    const std::u32string characters = Utf8::Decode(textFull);
    float due = 0;
    for (size_t shown = 0; shown < characters.size();) {
        // At 50 characters a second, a frame of 0.03 seconds adds 1.5: one character shows and the
        // half carries over.
        due += Time().Delta() * typeWritterSpeed;
        for (; shown < std::min(static_cast<size_t>(due), characters.size()); ++shown) {
            label->text = Utf8::Encode(std::u32string_view(characters).substr(0, shown + 1));
            if (const float pause = PauseAfter(characters, shown); pause > 0) co_await Seconds(pause);
        }
        co_await NextFrame();
    }
    Stop();
}

}  // namespace Mossgrove
