/*
 * Builds a copy of a described object away from any scene, links it, moves it under its parent and
 * only then wakes its components.
 */
#include "engine/scene/template.h"

#include "engine/data/content.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/scene_set.h"

namespace Engine {

std::unique_ptr<Template> Template::FromFile(const std::string& id) {
    const DataNode* file = Content().ReadYaml("templates/" + id + ".yaml");
    if (!file) return nullptr;
    auto loaded = std::make_unique<Template>();
    loaded->description = file;
    return loaded;
}

SceneObject& Template::Instantiate(const Ref<SceneObject>& parent) const {
    SceneObject& copy = Build(parent);
    SceneObject::Wake(copy.AllComponents());
    return copy;
}

SceneObject& Template::InstantiateAt(Vec2 position, const Ref<SceneObject>& parent) const {
    SceneObject& copy = Build(parent);
    // Set before Wake, so that the creation steps already see the final position.
    copy.SetPosition(position);
    SceneObject::Wake(copy.AllComponents());
    return copy;
}

SceneObject& Template::Build(const Ref<SceneObject>& parent) const {
    // An object without a parent counts as a scene's hidden root, which ".." does not lead to.
    SceneObject hiddenRoot;
    SceneObject& copy = hiddenRoot.Adopt(std::make_unique<SceneObject>());
    copy.name = AssetName();
    ObjectBuilder builder;
    builder.Describe(copy, *description, copy);
    builder.Link();
    // Release takes the copy out of the hidden root, which would otherwise destroy it on return.
    return (parent ? *parent : Scenes().ActiveRoot()).Adopt(copy.Release());
}

std::vector<std::unique_ptr<Component>> Template::BlankComponents() const {
    std::vector<std::unique_ptr<Component>> blanks;
    // Goes from the template to its base, and on until there is none. A component named in two
    // layers gives two blanks, which makes no difference to Has.
    for (const DataNode* layer = description; layer; layer = ObjectBuilder::BaseOf(*layer))
        if (const DataNode* components = layer->Find("components"))
            for (const DataNode& entry : components->Map())
                blanks.push_back(ObjectBuilder::ComponentType(entry).makeComponent());
    return blanks;
}

}  // namespace Engine
