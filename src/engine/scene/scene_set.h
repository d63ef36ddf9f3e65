#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/per_launch.h"
#include "engine/data/data_node.h"
#include "engine/scene/scene_object.h"

namespace Engine {

enum class LoadMode { Replace, Add };

class ObjectBuilder;

/// A scene on its way in. It reads its assets over a few frames. The loads under way become active together,
/// in the order in which they began, at the end of the first frame in which all are ready and allowed to.
class SceneLoad : public Tracked {
public:
    /// Progress stops here until the scene is active.
    static constexpr float readyProgress = 0.9f;

    SceneLoad(int index, LoadMode mode);
    ~SceneLoad() override;

    bool allowActivation = true;

    float Progress() const { return linked * readyProgress; }

private:
    friend class SceneSet;
    /// Links the next share of the scene's references; that is when its assets are read.
    void Advance(float share);

    int index;
    LoadMode mode;
    std::unique_ptr<SceneObject> root;
    std::unique_ptr<ObjectBuilder> builder;
    float linked = 0;
};

/// The loaded scenes (data/scenes/<index>.yaml), their objects, and the steps of their components.
class SceneSet : public Service<SceneSet> {
public:
    SceneSet();

    /// Begins a load; throws a DataError when there is no such scene. The handle empties once the scene is
    /// active. A replacing load drops the loads that are still waiting.
    Ref<SceneLoad> Load(int index, LoadMode mode);
    bool IsLoading() const { return !loads.empty(); }
    /// The index of the scene whose file has this `path`, or -1.
    static int IndexOfPath(const std::string& path);
    /// The scene that last replaced the others; -1 before the first.
    int ActiveIndex() const { return activeIndex; }

    /// A new empty object under `parent`, or at the top of the active scene.
    SceneObject& CreateObject(std::string name, const Ref<SceneObject>& parent = {});

    /// These look among the objects that are active in the hierarchy and not about to be destroyed.
    Ref<SceneObject> Find(std::string_view name) const;
    Ref<SceneObject> FindWithTag(std::string_view tag) const;
    /// The T of the object with that tag; empty when either is missing.
    template <class T>
    Ref<T> FindWithTag(std::string_view tag) const {
        const Ref<SceneObject> object = FindWithTag(tag);
        return object ? object->Get<T>() : nullptr;
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Ref<T>> all;
        for (Component* component : components)
            if (component->Object().IsActiveInHierarchy() && !component->IsDoomed())
                if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
        return all;
    }
    template <class T>
    Ref<T> FindFirst() const {
        const auto all = FindAll<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// The hidden parents of the top-level objects: that of the lasting objects, then one for each scene.
    const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots; }

private:
    friend class App;
    friend class Component;
    friend class SceneObject;
    friend class Template;

    SceneObject& ActiveRoot() { return *roots.at(1); }
    Ref<SceneObject> FindObject(const std::function<bool(const SceneObject&)>& wanted) const;
    void Wake(std::vector<Component*> fresh);
    void RunFirstFrames();
    void RunFixedUpdates() { RunStep(&Component::OnFixedUpdate); }
    void RunUpdates() { RunStep(&Component::OnUpdate); }
    void RunLateUpdates() { RunStep(&Component::OnLateUpdate); }
    void RunStep(void (Component::*step)());
    void DestroyDoomed();
    void AdvanceLoads();
    void LoadFirst(int index);
    void ActivateLoads();
    void DestroyRootsFrom(size_t first);
    void DestroyEverything();

    std::vector<std::unique_ptr<SceneObject>> roots;
    std::vector<Component*> components;  ///< in the order of their steps once `sorted`
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<Ref<SceneObject>> doomedObjects, objectsLosingComponents;
    std::vector<std::unique_ptr<SceneLoad>> loads;
    int activeIndex = -1;
    bool sorted = true;
};

inline SceneSet& Scenes() { return SceneSet::Current(); }

}  // namespace Engine
