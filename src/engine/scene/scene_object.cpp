/*
 * Keeps the object tree: who owns whom, where each object stands, and which are active or doomed.
 * Parents own their children, and poses are composed up the parent chain on request instead of
 * being stored. Activity and doom are stored, so changes to them or to the parent must go through
 * Inherit. Refresh adds the enable and disable steps that follow from it.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/scene_set.h"

namespace Engine {

std::string SceneObject::Path() const { return Parent() ? parent->Path() + '/' + name : name; }

void SceneObject::SetActive(bool on) {
    if (std::exchange(active, on) != on) Refresh();
}

void SceneObject::Destroy() {
    if (std::exchange(destroyRequested, true)) return;
    Scenes().doomedObjects.emplace_back(this);
    // Marks everything below as doomed at once, while the removal itself waits in the queue.
    Inherit();
}

void SceneObject::DestroyChildren() {
    // Destroy leaves the child in the list, so the loop is not disturbed.
    for (const auto& child : children) child->Destroy();
}

void SceneObject::KeepAcrossScenes() { SetParent(*Scenes().roots.front()); }

void SceneObject::SetPosition(Vec2 world) {
    SetLocalPosition(parent ? parent->WorldPose().Unapply(world) : world);
}

// With a parent of size (200, 100), pivot (0.5, 0.5) and anchor (1, 1), this is (100, 50). A
// parent of zero size gives zero.
Vec2 SceneObject::AnchorPoint() const { return parent ? parent->size * (anchor - parent->pivot) : Vec2{0}; }

Pose SceneObject::WorldPose() const {
    const Pose local{LocalPosition(), rotation, scale};
    return parent ? parent->WorldPose().Then(local) : local;
}

Pose SceneObject::DrawnPose() const {
    return parent ? parent->DrawnPose().Then(DrawnLocalPose()) : DrawnLocalPose();
}

Pose SceneObject::DrawnLocalPose() const {
    // A swell makes a mirrored object larger too.
    const Vec2 outwards{scale.x < 0 ? -1 : 1, scale.y < 0 ? -1 : 1};
    return {LocalPosition() + wobble.position, rotation + wobble.rotation, scale + wobble.scale * outwards};
}

// The hidden root is not shown as a parent, so paths start at the top-level object.
Ref<SceneObject> SceneObject::Parent() const { return parent && parent->parent ? parent : nullptr; }

void SceneObject::SetParent(const Ref<SceneObject>& newParent, bool keepWorldPose) {
    SceneObject* home = newParent.Get();
    // Checked before anything moves, so a refused call leaves the tree as it was.
    for (const SceneObject* above = home; above; above = above->parent)
        if (above == this) throw std::logic_error(Path() + " cannot be put under itself");
    // Without a new parent, climbs to the hidden root of the tree it is in now.
    if (!home)
        for (home = parent; home->parent;) home = home->parent;

    // Must be taken before the move, since it depends on the old parent.
    const Pose world = WorldPose();
    home->Adopt(Release());
    if (keepWorldPose) {
        const Pose outer = home->WorldPose();
        SetPosition(world.position);
        // Mirroring on one axis reverses the sense of turning: world 30 under an outer rotation of
        // 10 gives 20, or -20 when mirrored.
        rotation = (world.rotation - outer.rotation) * (outer.scale.x * outer.scale.y < 0 ? -1.0f : 1.0f);
        // A zero outer scale cannot be divided out, so the local scale stays.
        if (outer.scale.x != 0 && outer.scale.y != 0) scale = world.scale / outer.scale;
    }
    Refresh();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> list;
    list.reserve(children.size());
    for (const auto& child : children) list.emplace_back(*child);
    return list;
}

Ref<SceneObject> SceneObject::Find(std::string_view wanted) const {
    for (const auto& child : children) {
        if (child->name == wanted) return *child;
        // Goes deep before wide: a match below the first child beats the second child itself.
        if (Ref<SceneObject> found = child->Find(wanted)) return found;
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    // Taken out first, so the index counts the other siblings: among 3 children, 5 is clamped to
    // 2, the last place. Release leaves `parent` set, which the insertion relies on.
    std::unique_ptr<SceneObject> self = Release();
    parent->children.insert(parent->children.begin() + std::clamp(index, 0, parent->ChildCount()),
                            std::move(self));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->Inherit();
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::Release() {
    const auto slot = parent->children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*slot);
    parent->children.erase(slot);
    return self;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->ownObject = this;
    return *components.emplace_back(std::move(component));
}

void SceneObject::Wake(std::vector<Component*> fresh) { Scenes().Wake(std::move(fresh)); }

void SceneObject::ForEachComponent(const std::function<void(Component&)>& visit) const {
    for (const auto& component : components) visit(*component);
    for (const auto& child : children) child->ForEachComponent(visit);
}

std::vector<Component*> SceneObject::AllComponents() const {
    std::vector<Component*> all;
    ForEachComponent([&](Component& component) { all.push_back(&component); });
    return all;
}

void SceneObject::Inherit() {
    // Reads the parent's stored flags, so those must be up to date; the recursion then works from
    // the top down.
    activeInHierarchy = active && (!parent || parent->activeInHierarchy);
    doomed = destroyRequested || (parent && parent->doomed);
    if (!activeInHierarchy)
        for (const auto& component : components) component->StopAllRoutines();
    for (const auto& child : children) child->Inherit();
}

void SceneObject::Refresh() {
    // Flags are settled for the whole subtree before the first step runs, so no step sees it half
    // changed.
    Inherit();
    // A copy, since an enable or disable step may rearrange the hierarchy.
    for (Component* component : AllComponents()) component->RefreshLiveness();
}

}  // namespace Engine
