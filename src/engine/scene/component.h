#pragma once

#include <optional>

#include "engine/core/fields.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace Engine {

class BoxCollider;
class SceneObject;

/// One behaviour of a scene object. The engine calls its steps; what escapes from one is a fault.
class Component : public Tracked {
    bool enabled = true;

public:
    DATA_FIELDS(Component, (), enabled)

    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    SceneObject& Object() const { return *ownObject; }
    std::string Path() const override;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, on an object that is active in the hierarchy: its steps run.
    bool IsLive() const { return liveSpan.has_value(); }
    /// An owner that goes when this component is next disabled; subscribe with it in OnEnable.
    Owner WhileEnabled() const { return liveSpan ? Owner(*liveSpan) : Owner(); }

    /// Removes this component alone at the end of the frame. It takes no further step.
    void DestroyComponent();
    bool IsDoomed() const;

    /// Runs `routine` at once up to its first wait, then frame by frame until it ends, this component is
    /// destroyed or its object is deactivated. On an inactive object it does not start. `keepAlive` is held
    /// for as long as the routine is.
    RoutineHandle StartRoutine(Routine routine, std::shared_ptr<void> keepAlive = {});
    void StopAllRoutines();

    /// Within each step, components with a lower number go first.
    virtual int Order() const { return 0; }

protected:
    /// Runs once, after all references are linked, on inactive objects too.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Runs once, before the first update.
    virtual void OnFirstFrame() {}
    virtual void OnFixedUpdate() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// A collider of this object has begun to overlap `other`, and one of the two is a trigger.
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class SceneSet;
    friend class PhysicsWorld;
    friend struct RunningRoutine;

    struct LiveSpan : Tracked {
        const Component* component = nullptr;
        std::string Path() const override { return component->Path(); }
    };

    /// Runs the enable or disable step if one is due.
    void RefreshLiveness();

    SceneObject* ownObject = nullptr;
    std::optional<LiveSpan> liveSpan;
    int stepOrder = 0;
    unsigned routineGeneration = 0;
    bool wasCreated = false, hadFirstFrame = false, isDoomed = false, isLeaving = false;
};

}  // namespace Engine
