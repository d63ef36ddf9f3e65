#pragma once

#include "engine/ui/pointer.h"

namespace Engine {

/// Lets a drag or the wheel move `content` up and down within this object's rectangle; add a Mask to hide
/// the rest. The content hangs from the top: `anchor` and `pivot` [0.5, 1].
class ScrollView : public Component, public PointerHandler {
public:
    Ref<SceneObject> content;
    DATA_FIELDS(ScrollView, (Component), content)

    /// Moves the content up by that many pixels, as far as it goes.
    void ScrollBy(float pixels);

protected:
    void OnLateUpdate() override { ScrollBy(0); }
};

}  // namespace Engine
