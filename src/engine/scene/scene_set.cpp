/*
 * Holds the hidden root of each loaded scene and one flat list of their components. A load
 * describes a tree, links its references in slices, and hands the tree over to the roots; Wake
 * then puts its components in the list and creates them. Root 0 is for the lasting objects and
 * root 1 is the active scene, so other code counts on both being there. Destruction is put off:
 * objects and components are marked as doomed first, and DestroyDoomed later tells them and frees
 * them.
 */
#include "engine/scene/scene_set.h"

#include <algorithm>

#include "engine/data/content.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/routine_runner.h"

namespace Engine {
namespace {

/// Spreads the reading of a scene's assets, so that the curtain goes on moving meanwhile.
constexpr float sharePerFrame = 0.0625f;

}  // namespace

// Only describes the tree. Its references stay unlinked until Advance, and its components get no
// step before ActivateLoads wakes them.
SceneLoad::SceneLoad(int index, LoadMode mode)
    : index(index),
      mode(mode),
      root(std::make_unique<SceneObject>()),
      builder(std::make_unique<ObjectBuilder>()) {
    const DataNode* file = Content().ReadYaml(fmt::format("scenes/{}.yaml", index));
    if (!file) throw DataError(fmt::format("there is no scene {}", index));
    for (const DataNode& entry : file->Map()) {
        if (entry.key == "objects")
            builder->DescribeChildren(*root, entry, *root);
        else if (entry.key != "path")
            entry.Fail(fmt::format("a scene has no field \"{}\"", entry.key));
    }
}

// Defined here because the header only declares ObjectBuilder, and unique_ptr needs the whole type
// to delete it.
SceneLoad::~SceneLoad() = default;

void SceneLoad::Advance(float share) {
    // Link is given the total so far, not the step: 0.0625, then 0.125, and so on. After 16 steps
    // the total is exactly 1, which AdvanceLoads waits for.
    linked = std::min(1.0f, linked + share);
    builder->Link(linked);
}

SceneSet::SceneSet() {
    // One for the lasting objects, and an empty scene until the first is loaded.
    roots.push_back(std::make_unique<SceneObject>());
    roots.push_back(std::make_unique<SceneObject>());
}

Ref<SceneLoad> SceneSet::Load(int index, LoadMode mode) {
    // Made before the waiting loads are dropped, so that a missing scene throws and leaves them as
    // they were.
    auto load = std::make_unique<SceneLoad>(index, mode);
    if (mode == LoadMode::Replace) loads.clear();
    return *loads.emplace_back(std::move(load));
}

int SceneSet::IndexOfPath(const std::string& path) {
    for (const std::string& file : Content().List("scenes")) {
        // A scene without a path is passed over. The index comes from the file name:
        // "scenes/12.yaml" gives 12.
        const DataNode* given = Content().ReadYaml(file)->Find("path");
        if (given && given->Scalar() == path) return std::stoi(std::filesystem::path(file).stem());
    }
    return -1;
}

SceneObject& SceneSet::CreateObject(std::string name, const Ref<SceneObject>& parent) {
    SceneObject& object = (parent ? *parent : ActiveRoot()).Adopt(std::make_unique<SceneObject>());
    object.name = std::move(name);
    return object;
}

Ref<SceneObject> SceneSet::Find(std::string_view name) const {
    return FindObject([&](const SceneObject& object) { return object.name == name; });
}

Ref<SceneObject> SceneSet::FindWithTag(std::string_view tag) const {
    return FindObject([&](const SceneObject& object) { return object.tag == tag; });
}

Ref<SceneObject> SceneSet::FindObject(const std::function<bool(const SceneObject&)>& wanted) const {
    // Level by level: what is looked for is nearly always at the top.
    std::vector<const SceneObject*> parents;
    parents.reserve(roots.size());
    for (const auto& root : roots) parents.push_back(root.get());
    // The list grows while it is walked, which makes it the queue of the search. An index stays
    // valid when push_back moves the elements.
    for (size_t i = 0; i < parents.size(); ++i) {
        for (const auto& child : parents[i]->children) {
            // A child that is skipped never joins the parents, so everything below it is left out
            // too.
            if (!child->IsActive() || child->IsDoomed()) continue;
            if (wanted(*child)) return *child;
            parents.push_back(child.get());
        }
    }
    return nullptr;
}

// The components join the list before their creation steps, so FindAll can already find the whole
// batch from within OnCreate. The stable sort keeps the given order among equal step orders.
void SceneSet::Wake(std::vector<Component*> fresh) {
    for (Component* component : fresh) component->stepOrder = component->Order();
    std::ranges::stable_sort(fresh, {}, &Component::stepOrder);
    components.insert(components.end(), fresh.begin(), fresh.end());
    sorted = false;
    for (Component* component : fresh) {
        if (component->IsDoomed()) continue;
        Guarded(component, [&] { component->OnCreate(); });
        // DestroyDoomed calls OnDestroy only where this is set, so a component doomed before its
        // turn hears neither step.
        component->wasCreated = true;
    }
    // A pass of its own, so that no liveness changes until the creation steps of the whole batch
    // are over.
    for (Component* component : fresh) component->RefreshLiveness();
}

void SceneSet::RunFirstFrames() {
    while (!awaitingFirstFrame.empty()) {
        // Taking the list out lets a first frame add to a new one. The loop then runs that batch
        // too, before any other step.
        std::vector<Ref<Component>> due = std::exchange(awaitingFirstFrame, {});
        // Components freed while they waited have left empty references, which the sort below
        // would follow.
        std::erase(due, nullptr);
        std::ranges::stable_sort(due, {},
                                 [](const Ref<Component>& component) { return component->stepOrder; });
        // The flag is set last, only for a component that really runs, and a component listed
        // twice runs once.
        for (const Ref<Component>& component : due)
            if (component->IsLive() && !component->IsDoomed() &&
                !std::exchange(component->hadFirstFrame, true))
                Guarded(component.Get(), [&] { component->OnFirstFrame(); });
    }
}

void SceneSet::RunStep(void (Component::*step)()) {
    // Comes before the sort and the count, since a first frame can wake components that should
    // take part in this step.
    RunFirstFrames();
    if (!std::exchange(sorted, true)) std::ranges::stable_sort(components, {}, &Component::stepOrder);
    // Components woken during the step are appended beyond the count and wait for the next one.
    // They may also make the vector move its elements, hence the index.
    for (size_t i = 0, count = components.size(); i < count; ++i) {
        Component* component = components[i];
        if (component->IsLive() && component->hadFirstFrame && !component->isDoomed &&
            !component->ownObject->doomed)
            Guarded(component, [&] { (component->*step)(); });
    }
}

void SceneSet::DestroyDoomed() {
    if (doomedObjects.empty() && objectsLosingComponents.empty()) return;
    // All hear of the end before any is freed, so that they can still reach each other. They may doom others.
    for (std::vector<Component*> leaving;; leaving.clear()) {
        for (Component* component : components)
            if (component->IsDoomed() && !component->isLeaving) leaving.push_back(component);
        if (leaving.empty()) break;
        // The whole batch is marked before anyone is told, so that the next round collects only
        // those doomed in the meantime.
        for (Component* component : leaving) component->isDoomed = component->isLeaving = true;
        for (Component* component : leaving) component->RefreshLiveness();
        for (Component* component : leaving)
            if (component->wasCreated) Guarded(component, [&] { component->OnDestroy(); });
    }
    // Comes after the last OnDestroy, while the components still exist.
    RoutineRunner::Current().Sweep();
    // The flat list lets go of its plain pointers before the owning lists below free the
    // components.
    std::erase_if(components, [](Component* component) {
        if (component->isLeaving) component->Expire();
        return component->isLeaving;
    });
    for (const Ref<SceneObject>& object : std::exchange(objectsLosingComponents, {}))
        if (object)
            std::erase_if(object->components, [](const auto& component) { return component->isLeaving; });
    // A reference is empty here if its object was freed along with a doomed ancestor. A root has
    // no parent, and DestroyRootsFrom frees it instead.
    for (const Ref<SceneObject>& object : std::exchange(doomedObjects, {}))
        if (object && object->parent) object->Release();
}

void SceneSet::AdvanceLoads() {
    try {
        // One load that fails drops all that are waiting, because they are to become active
        // together.
        for (const auto& load : loads) load->Advance(sharePerFrame);
    } catch (const DataError& error) {
        // The scenes that are there stay.
        loads.clear();
        ReportFault(nullptr, error);
    }
    // This also holds when there are no loads; ActivateLoads then only destroys what is doomed.
    if (std::ranges::all_of(loads,
                            [](const auto& load) { return load->linked >= 1 && load->allowActivation; }))
        ActivateLoads();
}

void SceneSet::LoadFirst(int index) {
    // At the front, because a replacing load placed later would destroy the scenes that earlier
    // loads had just added.
    loads.insert(loads.begin(), std::make_unique<SceneLoad>(index, LoadMode::Replace));
    // Scenes may begin further loads as they wake. Those are finished here as well, without regard
    // to allowActivation.
    while (!loads.empty()) {
        for (const auto& load : loads) load->Advance(1);
        ActivateLoads();
    }
}

void SceneSet::ActivateLoads() {
    // The list is taken out first, since a waking component may call Load, which adds to `loads`
    // or clears it.
    for (const auto& load : std::exchange(loads, {})) {
        if (load->mode == LoadMode::Replace) {
            // Leaves only root 0, so the tree added below becomes root 1, the one that ActiveRoot
            // returns.
            DestroyRootsFrom(1);
            activeIndex = load->index;
        }
        Wake(roots.emplace_back(std::move(load->root))->AllComponents());
    }
    DestroyDoomed();
}

void SceneSet::DestroyRootsFrom(size_t first) {
    for (size_t i = first; i < roots.size(); ++i) roots[i]->Destroy();
    // The roots must outlast this call, as the components and objects being destroyed still belong
    // to them.
    DestroyDoomed();
    roots.resize(first);
}

void SceneSet::DestroyEverything() {
    loads.clear();
    // The scenes first, since their last steps may still use the lasting services.
    DestroyRootsFrom(1);
    // An empty scene again, so that ActiveRoot still finds root 1 while the lasting objects are
    // destroyed.
    roots.push_back(std::make_unique<SceneObject>());
    DestroyRootsFrom(0);
}

}  // namespace Engine
