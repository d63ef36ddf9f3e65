/*
 * Raises the click event while the button is interactable, and shifts the drawn button while it is
 * held.
 */
#include "engine/ui/button.h"

namespace Engine {

void Button::OnPointerClick() {
    if (interactable) onClick.Raise();
}

void Button::ShowPressed(bool down) {
    constexpr float sink = 6;
    // Moves only when the state flips, so a repeated release can't lift the button above its
    // place. It adds to the wobble rather than setting it, which leaves running shakes intact.
    if (std::exchange(shownPressed, down) != down) Object().wobble.position.y += down ? -sink : sink;
}

}  // namespace Engine
