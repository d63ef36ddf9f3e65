/*
 * Builds a tree of objects from data, laying each description over the template it names. Describe
 * creates objects and components and queues the components' field nodes; Link reads that queue
 * afterwards, in order. Template entries are queued before those that override them, so the later
 * value wins.
 */
#include "engine/scene/object_builder.h"

#include "engine/scene/template.h"

namespace Engine {

const DataNode* ObjectBuilder::BaseOf(const DataNode& description) {
    Ref<Template> base;
    if (const DataNode* named = description.Find("template")) Read(*named, base);
    return base ? &base->Description() : nullptr;
}

const TypeTable::Entry& ObjectBuilder::ComponentType(const DataNode& entry) {
    const TypeTable::Entry& type = TypeTable::Current().Require(entry.key, entry);
    if (!type.makeComponent) entry.Fail(fmt::format("{} is not a component", entry.key));
    return type;
}

void ObjectBuilder::Describe(SceneObject& object, const DataNode& description, SceneObject& scope) {
    constexpr int deepestTemplate = 32;
    if (const DataNode* base = BaseOf(description)) {
        // The depth grows with each nested template, so one that names itself fails at level 33
        // instead of recursing without end.
        if (++templateDepth > deepestTemplate) description.Fail("a template holds itself");
        // Passing the object as its own scope makes a template's paths resolve within the object
        // built from it.
        Describe(object, *base, object);
        --templateDepth;
    }
    for (const DataNode& entry : description.Map()) {
        if (entry.key == "components") {
            for (const DataNode& component : entry.Map()) DescribeComponent(object, component, scope);
        } else if (entry.key == "children") {
            DescribeChildren(object, entry, scope);
        } else if (entry.key == "position") {
            Read(entry, object.anchoredPosition);
        } else if (entry.key != "template") {
            ReadField(entry, object, {});
        }
    }
}

void ObjectBuilder::DescribeChildren(SceneObject& object, const DataNode& list, SceneObject& scope) {
    // Counted before the loop, so names match just the children already there; two entries of one
    // new name make two children.
    const int fromTemplate = object.ChildCount();
    for (const DataNode& description : list.List()) {
        const DataNode* name = description.Find("name");
        SceneObject* child = nullptr;
        for (int i = 0; name && i < fromTemplate; ++i)
            if (object.Child(i).name == name->Scalar()) child = &object.Child(i);
        Describe(child ? *child : object.Adopt(std::make_unique<SceneObject>()), description, scope);
    }
    // Adopt ran before the child's own `active` was read, so the inherited flags are worked out
    // again.
    object.Inherit();
}

void ObjectBuilder::DescribeComponent(SceneObject& object, const DataNode& entry, SceneObject& scope) {
    Component*& component = components[{&object, entry.key}];
    if (!component) component = &object.Attach(ComponentType(entry).makeComponent());
    fields.push_back({&entry, component, {object, scope}});
}

void ObjectBuilder::Link(float share) {
    // Progress is kept between calls: with 10 entries, a share of 0.25 stops after 3, and a later
    // call goes on from there.
    for (; static_cast<float>(linked) < share * static_cast<float>(fields.size()); ++linked) {
        const auto& [node, component, scope] = fields[linked];
        for (const DataNode& field : node->Map()) ComponentType(*node).readField(field, *component, scope);
    }
}

}  // namespace Engine
