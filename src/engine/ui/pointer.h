#pragma once

#include "engine/core/per_launch.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Makes a component's object a target for the pointer, over its whole rectangle. Only the frontmost target
/// hears of it. A finger enters as it lands and exits after it lifts.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    /// Goes to whoever heard OnPointerDown.
    virtual void OnPointerUp() {}
    /// Pressed and released on this object, without scrolling in between.
    virtual void OnPointerClick() {}
};

class ScrollView;

/// Turns the first finger and the mouse into pointer events.
class PointerRouter : public Service<PointerRouter> {
public:
    /// The target that was pressed last.
    Ref<SceneObject> Selected() const { return selected; }
    /// The frontmost target at a screen point.
    static Ref<SceneObject> TargetAt(Vec2 screenPoint);

    void Handle(const InputEvent& event);

private:
    void Hover(const Ref<SceneObject>& target);
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();

    Ref<SceneObject> hovered, pressed, selected;
    Ref<ScrollView> scrolled;
    Vec2 pressPoint{0}, lastPoint{0};
    bool scrolling = false;
};

inline PointerRouter& Pointer() { return PointerRouter::Current(); }

}  // namespace Engine
