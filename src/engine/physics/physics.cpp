/*
 * Answers ray, point and box queries over live colliders, and reports new trigger overlaps.
 * Colliders join a shared list on creation, and Live filters that list for each query. Boxes are
 * worked out from the object's pose when asked, so a move counts at once. ReportContacts keeps its
 * pairs for the next call, to tell new ones from old.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

/// How far along the ray it enters the box, if it does.
std::optional<float> Entry(const Rect& box, Vec2 origin, Vec2 direction) {
    // Intersects the spans in which the ray lies between each pair of sides. Starting at 0 rules
    // out boxes behind the origin. From (0, 0) along (1, 0), a box from (2, -1) to (4, 1) spans 2
    // to 4 on x and sets no limit on y, so the result is 2.
    float enters = 0, leaves = INFINITY;
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to these sides cannot cross them, and dividing by zero would give
        // infinities or NaN.
        if (direction[axis] == 0) {
            if (origin[axis] < box.min[axis] || origin[axis] > box.max[axis]) return std::nullopt;
            continue;
        }
        const float a = (box.min[axis] - origin[axis]) / direction[axis];
        const float b = (box.max[axis] - origin[axis]) / direction[axis];
        enters = std::max(enters, std::min(a, b));
        leaves = std::min(leaves, std::max(a, b));
    }
    return enters <= leaves ? std::optional(enters) : std::nullopt;
}

}  // namespace

Rect BoxCollider::Bounds() const { return Object().WorldPose().Bounds(Rect::Around(offset, size)); }

void BoxCollider::OnCreate() {
    std::erase(Physics().colliders, nullptr);
    Physics().colliders.emplace_back(this);
}

std::vector<BoxCollider*> PhysicsWorld::Live(const LayerMask& layers) const {
    std::vector<BoxCollider*> live;
    for (const Ref<BoxCollider>& collider : colliders)
        if (collider && collider->IsLive() &&
            (layers.empty() || std::ranges::count(layers, collider->Object().layer) > 0))
            live.push_back(collider.Get());
    return live;
}

Ref<BoxCollider> PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float length,
                                       const LayerMask& layers) const {
    // A zero vector cannot be normalised. The point query finds a box that holds the origin, which
    // a real ray skips.
    if (direction == Vec2{0}) return OverlapPoint(origin, layers);
    BoxCollider* nearest = nullptr;
    for (BoxCollider* collider : Live(layers)) {
        const Rect box = collider->Bounds();
        const auto distance = Entry(box, origin, glm::normalize(direction));
        if (!distance || *distance > length || box.Contains(origin)) continue;
        nearest = collider;
        // The reach shrinks to the best hit so far; at equal distance the later collider wins.
        length = *distance;
    }
    return nearest;
}

Ref<BoxCollider> PhysicsWorld::OverlapPoint(Vec2 point, const LayerMask& layers) const {
    for (BoxCollider* collider : Live(layers))
        if (collider->Bounds().Contains(point)) return collider;
    return nullptr;
}

std::vector<Ref<BoxCollider>> PhysicsWorld::OverlapBox(Vec2 centre, Vec2 size,
                                                       const ContactFilter& filter) const {
    std::vector<Ref<BoxCollider>> found;
    for (BoxCollider* collider : Live(filter.layers))
        if ((filter.useTriggers || !collider->isTrigger) &&
            collider->Bounds().Overlaps(Rect::Around(centre, size)))
            found.emplace_back(collider);
    return found;
}

void PhysicsWorld::ReportContacts() {
    const std::vector<BoxCollider*> live = Live({});
    std::vector<Contact> touching;
    for (size_t i = 0; i < live.size(); ++i) {
        // Pairs start from a trigger. With overlapping triggers 0 and 2 and a plain box 1, the
        // contacts are (0, 1), (0, 2) and (2, 1).
        if (!live[i]->isTrigger) continue;
        const Rect box = live[i]->Bounds();
        // Two triggers make one contact, found from the earlier one.
        for (size_t j = 0; j < live.size(); ++j)
            if ((j > i || !live[j]->isTrigger) && box.Overlaps(live[j]->Bounds()))
                touching.emplace_back(live[i], live[j]);
    }
    // A pair that has parted drops out here, so it is reported afresh when it meets again.
    const std::vector<Contact> before = std::exchange(contacts, touching);
    for (const auto& [trigger, other] : touching) {
        if (std::ranges::count(before, Contact{trigger, other}) > 0 || !trigger->IsLive() || !other->IsLive())
            continue;
        Tell(*trigger, *other);
        Tell(*other, *trigger);
    }
}

void PhysicsWorld::Tell(const BoxCollider& collider, BoxCollider& other) {
    const auto& components = collider.Object().Components();
    // The handlers may add components, which can move the vector's storage: hence the index, and
    // the count fixed beforehand.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i].get();
        if (component->IsLive() && !component->IsDoomed())
            Guarded(component, [&] { component->OnTriggerEnter(other); });
    }
}

}  // namespace Engine
