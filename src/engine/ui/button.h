/*
 * A clickable component whose pointer events and disabling all meet in ShowPressed, which
 * remembers what is shown so that the shift goes on and comes off once.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// Raises `onClick`, and gives a little under the finger.
class Button : public Component, public PointerHandler {
public:
    bool interactable = true;
    Event<> onClick;
    DATA_FIELDS(Button, (Component), interactable, onClick)

    void OnPointerDown() override { ShowPressed(interactable); }
    // Does not ask `interactable`, so a button that was switched off while held still comes back
    // up.
    void OnPointerUp() override { ShowPressed(false); }
    void OnPointerClick() override;

protected:
    // Brings a held button back up, as it may be disabled before the release comes.
    void OnDisable() override { ShowPressed(false); }

private:
    void ShowPressed(bool down);
    bool shownPressed = false;
};

}  // namespace Engine
