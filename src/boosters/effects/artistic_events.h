#pragma once

#include <queue>

#include "services/game.h"

namespace Mossgrove {

/// Small flourishes for bound events to play on UI elements.
class ArtisticEvents : public Component {
public:
    DATA_FIELDS(ArtisticEvents, (Component))

    void PopRectTransform(SceneObject& element) const;
    /// Floats a copy of the element's text upwards with a minus before it, as for a sum just spent.
    void SpawnFadingObject(SceneObject& element) const;
    void MoveToCenter(SceneObject& element);
    /// Forgets the oldest slide, which runs on.
    void RewindTweens();

private:
    std::queue<Tween> tweenQueue;
};

}  // namespace Mossgrove
