#pragma once

#include <map>

#include "engine/data/type_table.h"

namespace Engine {

/// Turns descriptions into objects in two passes: all objects and components first, then the components'
/// fields, so that a field can name an object that comes later. No step of a component runs here.
class ObjectBuilder {
public:
    /// Gives `object` what the description says; its paths are looked up within `scope`.
    void Describe(SceneObject& object, const DataNode& description, SceneObject& scope);
    void DescribeChildren(SceneObject& object, const DataNode& list, SceneObject& scope);
    /// Reads the fields of the components, up to that share of them all.
    void Link(float share = 1);

    /// The template that a description starts from, if any.
    static const DataNode* BaseOf(const DataNode& description);
    static const TypeTable::Entry& ComponentType(const DataNode& entry);

private:
    struct Fields {
        const DataNode* node;
        Component* component;
        DataScope scope;
    };

    void DescribeComponent(SceneObject& object, const DataNode& entry, SceneObject& scope);

    std::map<std::pair<SceneObject*, std::string>, Component*> components;
    std::vector<Fields> fields;
    size_t linked = 0;
    int templateDepth = 0;
};

}  // namespace Engine
