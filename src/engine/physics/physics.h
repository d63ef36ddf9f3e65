#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/per_launch.h"
#include "engine/scene/component.h"

namespace Engine {

/// A box that queries and triggers can meet. It follows its object's position and scale, but not its wobble.
class BoxCollider : public Component {
public:
    Vec2 size{1}, offset{0};
    bool isTrigger = false;
    DATA_FIELDS(BoxCollider, (Component), size, offset, isTrigger)

    Rect Bounds() const;

protected:
    void OnCreate() override;
};

/// Names of object layers; an empty mask lets every layer through.
using LayerMask = std::vector<std::string>;

struct ContactFilter {
    LayerMask layers;
    bool useTriggers = false;
    DATA_FIELDS(ContactFilter, (), layers, useTriggers)
};

/// Geometry over the live colliders; nothing is simulated.
class PhysicsWorld : public Service<PhysicsWorld> {
public:
    /// The nearest collider along a ray. One that holds the ray's origin does not count.
    Ref<BoxCollider> Raycast(Vec2 origin, Vec2 direction, float length = INFINITY,
                             const LayerMask& layers = {}) const;
    Ref<BoxCollider> OverlapPoint(Vec2 point, const LayerMask& layers = {}) const;
    /// In the order in which the colliders were created.
    std::vector<Ref<BoxCollider>> OverlapBox(Vec2 centre, Vec2 size, const ContactFilter& filter = {}) const;

    /// Tells both objects of each trigger contact that is new since the last fixed step.
    void ReportContacts();

private:
    friend class BoxCollider;
    using Contact = std::pair<Ref<BoxCollider>, Ref<BoxCollider>>;

    std::vector<BoxCollider*> Live(const LayerMask& layers) const;
    static void Tell(const BoxCollider& collider, BoxCollider& other);

    std::vector<Ref<BoxCollider>> colliders;
    std::vector<Contact> contacts;
};

inline PhysicsWorld& Physics() { return PhysicsWorld::Current(); }

}  // namespace Engine
