/*
 * Plays tweens on UI elements that the caller hands in: a pop in scale, a slide and a rising copy
 * of a text. Of these, just the slides are remembered, in a queue that MoveToCenter fills and
 * RewindTweens empties one at a time.
 */
#include "boosters/effects/artistic_events.h"

namespace Mossgrove {

void ArtisticEvents::PopRectTransform(SceneObject& element) const {
    Tweens::Scale(element, 0.4f, 0.2f).Relative().Loops(2);
}

void ArtisticEvents::SpawnFadingObject(SceneObject& element) const {
    const Text& original = *element.Get<Text>();
    SceneObject& copy = Scenes().CreateObject(element.name, element);
    copy.size = element.size;
    const Ref<Text> text = copy.Add<Text>([&](Text& fresh) {
        fresh.text = "-" + original.text;
        fresh.color = original.color;
        fresh.fontSize = original.fontSize;
        fresh.align = original.align;
        fresh.outline = original.outline;
        fresh.outlineColor = original.outlineColor;
    });
    // The two tweens run one after the other, so the copy lives for 1.5 + 0.4 = 1.9 seconds before
    // it is destroyed.
    Sequence(text)
        .Append(Tweens::MoveY(copy, 100, 1.5f).Relative())
        .Append(Tweens::Fade(*text, 0, 0.4f))
        .OnComplete(text, [&copy] { copy.Destroy(); });
}

void ArtisticEvents::MoveToCenter(SceneObject& element) {
    tweenQueue.push(Tweens::AnchorMoveY(element, 0, 0.5f));
}

void ArtisticEvents::RewindTweens() {
    if (!tweenQueue.empty()) tweenQueue.pop();
}

}  // namespace Mossgrove
