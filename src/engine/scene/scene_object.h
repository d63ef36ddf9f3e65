#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// A thing in a scene: a place, a rectangle, components and children. The scene owns it; keep a Ref.
class SceneObject : public Tracked {
    bool active = true;

public:
    std::string name, tag, layer;
    /// From the anchor in the parent's rectangle. Outside the UI that is simply the local position.
    Vec2 anchoredPosition{0};
    float depth = 0;     ///< carried along for cameras; it decides nothing that is drawn
    float rotation = 0;  ///< local, in degrees, anticlockwise
    Vec2 scale{1};       ///< local
    Vec2 size{0};        ///< the rectangle that UI components fill
    Vec2 anchor{0.5f};   ///< a point of the parent's rectangle, from (0, 0) at the bottom left to (1, 1)
    Vec2 pivot{0.5f};    ///< the point of its own rectangle that stands at its position
    /// What hops, shakes and other there-and-back tweens add for the moment. It shows, but rules never see
    /// it.
    Pose wobble{.scale = Vec2{0}};

    DATA_FIELDS(SceneObject, (), name, tag, layer, active, depth, rotation, scale, size, anchor, pivot)

    SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override = default;

    std::string Path() const override;

    bool IsActive() const { return active; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    /// Enables or disables the components here and below at once; deactivating stops their routines.
    void SetActive(bool on);
    /// Removes it, with its components and children, at the end of the frame. They take no further step.
    void Destroy();
    void DestroyChildren();
    bool IsDoomed() const { return doomed; }
    /// Makes it a top-level object that survives scene changes.
    void KeepAcrossScenes();

    /// In the world, or on the canvas for an object under one.
    Vec2 Position() const { return WorldPose().position; }
    void SetPosition(Vec2 world);
    /// From the parent's own position.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition; }
    void SetLocalPosition(Vec2 local) { anchoredPosition = local - AnchorPoint(); }
    Rect LocalRect() const { return {-size * pivot, size * (Vec2{1} - pivot)}; }
    Vec2 Up() const { return Rotated(Directions::up, WorldPose().rotation); }
    Vec2 Right() const { return Rotated(Directions::right, WorldPose().rotation); }
    Pose WorldPose() const;
    /// With the wobble of this object and of those above it.
    Pose DrawnPose() const;
    Pose DrawnLocalPose() const;

    /// Empty for a top-level object.
    Ref<SceneObject> Parent() const;
    /// Makes it the last child of `newParent`, or a top-level object of its scene when that is empty.
    void SetParent(const Ref<SceneObject>& newParent, bool keepWorldPose = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(static_cast<size_t>(index)); }
    /// A copy of the list, safe to walk while the children change.
    std::vector<Ref<SceneObject>> Children() const;
    /// The first object of that name anywhere below this one.
    Ref<SceneObject> Find(std::string_view wanted) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    /// The first component that is a T (a class or an interface), or empty.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    /// Every T of this object and of all below it, in hierarchy order, inactive ones included.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren() const {
        std::vector<Ref<T>> all;
        ForEachComponent([&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
        });
        return all;
    }

    template <class T>
    Ref<T> GetInChildren() const {
        const auto all = GetAllInChildren<T>();
        return all.empty() ? nullptr : all.front();
    }

    /// The T of this object or of the nearest one above it that has one.
    template <class T>
    Ref<T> GetInParents() const {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    /// Adds a component, lets `configure` set its fields, and runs its creation and enable steps.
    template <class T>
    Ref<T> Add(const std::function<void(T&)>& configure = {}) {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
        if (configure) configure(component);
        Wake({&component});
        return component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class SceneSet;
    friend class ObjectBuilder;
    friend class Template;

    Vec2 AnchorPoint() const;
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Release();
    Component& Attach(std::unique_ptr<Component> component);
    static void Wake(std::vector<Component*> fresh);
    void ForEachComponent(const std::function<void(Component&)>& visit) const;
    /// Passes activity and doom down the hierarchy, without running any step.
    void Inherit();
    std::vector<Component*> AllComponents() const;
    void Refresh();

    SceneObject* parent = nullptr;  ///< null only for a scene's own hidden root
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeInHierarchy = true, destroyRequested = false, doomed = false;
};

}  // namespace Engine
