/*
 * Switches the Image between clear and white without end, first to clear after one full duration,
 * until disabling stops the routine.
 */
#include "hazards/blinking_effect.h"

namespace Mossgrove {

void BlinkingEffect::SetSign(bool good) const {
    if (const Ref<Sprite>& sign = good ? goodSign : badSign) Object().Get<Image>()->sprite = sign;
}

Routine BlinkingEffect::Blink(float duration) {
    const Ref<Image> image = Object().Get<Image>();
    for (bool shown = false;; shown = !shown) {
        co_await Seconds(duration);
        image->color = shown ? Colors::white : Colors::clear;
    }
}

}  // namespace Mossgrove
