/*
 * Edits a string from input events while the field is being edited, and mirrors it into the label
 * on each late update.
 */
#include "engine/ui/text_field.h"

#include "engine/core/utf8.h"

namespace Engine {

void TextField::OnEnable() {
    // Typed tags must show as they are.
    label->richText = false;
    Input().onEvent.Subscribe(WhileEnabled(), [this](const InputEvent& event) {
        if (editing) Type(event);
    });
}

void TextField::Type(const InputEvent& event) {
    std::u32string characters = Utf8::Decode(text);
    const bool key = event.kind == InputEvent::Kind::KeyDown;
    if (event.kind == InputEvent::Kind::Text)
        characters = (characters + Utf8::Decode(event.text)).substr(0, maxLength);
    if (key && event.text == "backspace" && !characters.empty()) characters.pop_back();
    text = Utf8::Encode(characters);
    // Checked after the text is stored, so that listeners of onEndEdit get the final string.
    if ((key && event.text == "return") || Pointer().Selected() != Object()) EndEdit();
}

void TextField::EndEdit() {
    editing = false;
    onEndEdit.Raise(text);
}

void TextField::OnLateUpdate() {
    label->text = editing ? text + '|' : text;
    if (placeholder) placeholder->SetEnabled(label->text.empty());
}

}  // namespace Engine
