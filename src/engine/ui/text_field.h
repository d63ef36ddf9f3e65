#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace Engine {

/// One line of typed text. A tap begins the editing; Return or a press elsewhere ends it.
class TextField : public Component, public PointerHandler {
public:
    std::string text;
    Ref<Text> label;        ///< shows the text
    Ref<Text> placeholder;  ///< shown while it is empty; optional
    int maxLength = 32;
    Event<std::string> onEndEdit;
    DATA_FIELDS(TextField, (Component), text, label, placeholder, maxLength, onEndEdit)

    bool IsEditing() const { return editing; }
    void OnPointerDown() override { editing = true; }

protected:
    void OnEnable() override;
    void OnDisable() override { editing = false; }
    void OnLateUpdate() override;

private:
    void Type(const InputEvent& event);
    void EndEdit();
    bool editing = false;
};

}  // namespace Engine
