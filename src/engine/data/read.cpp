/*
 * Turns parsed data nodes into plain values, object references and callable event bindings. The
 * ReadPlain overloads are the leaves that the Read template tries first; they check the node and
 * report bad input through Fail, which throws. Resolve walks a slash-separated path through the
 * object tree, and BindCall combines it with the type table to make a target and a function out of
 * one entry of a bound event.
 */
#include "engine/data/read.h"

#include <charconv>
#include <cmath>

#include "engine/data/type_table.h"

namespace Engine {
namespace {

template <class Number>
void ReadNumber(const DataNode& node, Number& value, std::string_view expected) {
    const char* end = node.text.data() + node.text.size();
    const auto [stop, error] = std::from_chars(node.text.data(), end, value);
    // The whole text has to be used up, so "12px", or "1.5" for an int, fails at `stop`. The last
    // test turns away "inf" and "nan", which from_chars accepts for a float. `value` may already
    // be overwritten when this throws.
    if (node.kind != DataNode::Kind::Plain || error != std::errc{} || stop != end || !std::isfinite(value))
        node.Fail(fmt::format("expected {}", expected));
}

/// A list with a number for each axis, or one number for all.
template <class Vector>
void ReadVector(const DataNode& node, Vector& value) {
    const bool listed = node.kind == DataNode::Kind::List;
    if (listed && std::ssize(node.items) != Vector::length())
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    // Without a list the same node is read once for each axis, so 2 gives (2, 2). A map also gets
    // here, and fails in ReadPlain.
    for (int axis = 0; axis < Vector::length(); ++axis)
        ReadPlain(listed ? node.items[axis] : node, value[axis]);
}

// Depth first, starting with the object itself. It gathers every match rather than stopping at the
// first, so that Step can tell a unique name from an ambiguous one.
void CollectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
    if (object.name == name) found.push_back(&object);
    for (int i = 0; i < object.ChildCount(); ++i) CollectNamed(object.Child(i), name, found);
}

/// One step of a path: to the parent, to a child, or else to the only object of that name further down.
SceneObject& Step(SceneObject& from, std::string_view name, bool first, const DataNode& path) {
    if (name == "." || name.empty()) return from;
    if (name == ".." && from.Parent()) return *from.Parent();
    std::vector<SceneObject*> found;
    // After the first step a direct child wins over deeper objects, so "a/b" works even if another
    // b lies further down. The first step skips this: its name must be unique in the whole tree
    // below the start.
    for (int i = 0; i < from.ChildCount() && !first; ++i)
        if (from.Child(i).name == name) found.push_back(&from.Child(i));
    if (found.empty()) CollectNamed(from, name, found);
    if (found.size() > 1)
        path.Fail(fmt::format("several objects are named \"{}\"; give a longer path", name));
    if (found.empty()) path.Fail(fmt::format("no object \"{}\"", path.text));
    return *found.front();
}

}  // namespace

SceneObject& DataScope::Resolve(const DataNode& path) const {
    std::string_view rest = path.Scalar();
    if (!self) path.Fail("an object cannot be named here");
    // "./Arm" and "../Door" start at `self`, "Door/Handle" at `root`.
    SceneObject* object = rest.starts_with('.') ? self.Get() : root.Get();
    for (bool first = true; !rest.empty(); first = false) {
        // Both limits matter for the last part, which has no slash. In "a/b" the first round
        // removes two characters; in the second, `slash` is 1 and only the one that is left may be
        // removed.
        const size_t slash = std::min(rest.find('/'), rest.size());
        object = &Step(*object, rest.substr(0, slash), first, path);
        rest.remove_prefix(std::min(slash + 1, rest.size()));
    }
    return *object;
}

BoundCall BindCall(const DataNode& entry, const DataScope& scope, const std::type_info& eventArgument) {
    for (const DataNode& field : entry.Map())
        if (field.key != "object" && field.key != "do" && field.key != "with")
            field.Fail(fmt::format("a bound operation has no field \"{}\"", field.key));
    const DataNode& named = entry.Require("do");
    // "PauseManager.Pause" splits into the type "PauseManager" and the operation "Pause". With no
    // dot, the whole text is looked up as a type.
    const size_t dot = named.Scalar().find('.');
    const auto& operations = TypeTable::Current().Require(named.text.substr(0, dot), named).operations;
    const auto operation = operations.find(named.text.substr(dot + 1));
    if (operation == operations.end()) named.Fail(fmt::format("no operation \"{}\"", named.text));

    const DataNode* with = entry.Find("with");
    const std::type_index argument = operation->second.argument;
    if (with && argument == typeid(void)) with->Fail(fmt::format("{} takes no argument", named.text));
    // The event's argument must be of exactly the operation's type: an int is not converted for a
    // float. This keeps the any_cast in the bound call from throwing later, when the event fires.
    if (!with && argument != typeid(void) && argument != eventArgument)
        named.Fail(fmt::format("{} needs an argument, given as \"with\"", named.text));

    // Stands in for a missing "object" and means `self`. It borrows the entry's file and line so
    // that an error still points there.
    const DataNode itself{.kind = DataNode::Kind::Plain, .text = ".", .file = entry.file, .line = entry.line};
    const DataNode* path = entry.Find("object");
    SceneObject& object = scope.Resolve(path ? *path : itself);
    BoundCall bound = operation->second.bind(object, with, scope);
    // `bind` does not complain when the object lacks the component; it returns an empty target,
    // which has to be caught before the call is used.
    if (!bound.target) named.Fail(fmt::format("\"{}\" has no {}", object.name, named.text.substr(0, dot)));
    return bound;
}

void ReadPlain(const DataNode& node, bool& value) {
    if (node.kind != DataNode::Kind::Plain || (node.text != "true" && node.text != "false"))
        node.Fail("expected true or false");
    value = node.text == "true";
}

void ReadPlain(const DataNode& node, int& value) { ReadNumber(node, value, "a whole number"); }
void ReadPlain(const DataNode& node, unsigned& value) { ReadNumber(node, value, "a whole number from 0"); }
void ReadPlain(const DataNode& node, float& value) { ReadNumber(node, value, "a number"); }
void ReadPlain(const DataNode& node, std::string& value) { value = node.Scalar(); }
void ReadPlain(const DataNode& node, Vec2& value) { ReadVector(node, value); }
void ReadPlain(const DataNode& node, IVec2& value) { ReadVector(node, value); }
void ReadPlain(const DataNode& node, Vec3& value) { ReadVector(node, value); }

void ReadPlain(const DataNode& node, Color& value) {
    if (node.kind == DataNode::Kind::List) {
        Vec4 channels{1};
        ReadVector(node, channels);
        value = Color::FromVector(channels);
    } else if (const auto color = Color::FromHex(node.text)) {
        value = *color;
    } else {
        // An unquoted # starts a comment in YAML, so the colour would never reach the node; hence
        // the hint about quotes.
        node.Fail("expected a colour: \"#rrggbb\", in quotes, or [r, g, b, a]");
    }
}

const TypeTable::Entry& TypeTable::Require(const std::string& name, const DataNode& where) const {
    const auto entry = entries.find(name);
    if (entry == entries.end()) where.Fail(fmt::format("no type \"{}\"", name));
    return entry->second;
}

}  // namespace Engine
