#pragma once

#include <optional>

#include "engine/data/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// An object with its children, described in data/templates/ and copied into scenes.
class Template : public Asset {
public:
    DATA_FIELDS(Template, (Asset))
    static std::unique_ptr<Template> FromFile(const std::string& id);

    /// A copy under `parent`, or at the top of the active scene, where the template places it. Its creation
    /// and enable steps have run when this returns.
    SceneObject& Instantiate(const Ref<SceneObject>& parent = {}) const;
    /// The same, at a world position.
    SceneObject& InstantiateAt(Vec2 position, const Ref<SceneObject>& parent = {}) const;

    /// Whether the top object has a component that is a T.
    template <class T>
    bool Has() const {
        return std::ranges::any_of(BlankComponents(),
                                   [](auto& blank) { return dynamic_cast<T*>(blank.get()); });
    }

    const DataNode& Description() const { return *description; }

private:
    SceneObject& Build(const Ref<SceneObject>& parent) const;
    std::vector<std::unique_ptr<Component>> BlankComponents() const;
    const DataNode* description = nullptr;
};

}  // namespace Engine
