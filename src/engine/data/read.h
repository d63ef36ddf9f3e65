#pragma once

#include <any>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/data/asset.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// Where the paths in a piece of data start from. Both are empty for assets and saved values.
struct DataScope {
    Ref<SceneObject> self;  ///< what "." names
    Ref<SceneObject> root;  ///< the scene or template copy within which a name is looked for

    /// The object that `path` names.
    SceneObject& Resolve(const DataNode& path) const;
};

/// One entry of a bound event, ready to be called with the event's argument.
struct BoundCall {
    Owner target;
    std::function<void(const std::any&)> call;
};
BoundCall BindCall(const DataNode& entry, const DataScope& scope, const std::type_info& eventArgument);

void ReadPlain(const DataNode& node, bool& value);
void ReadPlain(const DataNode& node, int& value);
void ReadPlain(const DataNode& node, unsigned& value);
void ReadPlain(const DataNode& node, float& value);
void ReadPlain(const DataNode& node, std::string& value);
void ReadPlain(const DataNode& node, Vec2& value);
void ReadPlain(const DataNode& node, IVec2& value);
void ReadPlain(const DataNode& node, Vec3& value);
void ReadPlain(const DataNode& node, Color& value);

/// Fills `value` from data, or throws a DataError. A record keeps the fields that the data leaves out.
template <class T>
void Read(const DataNode& node, T& value, const DataScope& scope = {});

/// Fills the field of `record` that `entry` is keyed by.
template <HasFields T>
void ReadField(const DataNode& entry, T& record, const DataScope& scope) {
    bool found = false;
    ForEachField(record, [&](std::string_view name, auto& field) {
        if (name != entry.key) return;
        found = true;
        Read(entry, field, scope);
    });
    if (!found) entry.Fail(fmt::format("{} has no field \"{}\"", T::typeName, entry.key));
}

template <class T>
void ReadCompound(const DataNode& node, Ref<T>& ref, const DataScope& scope) {
    if (node.kind == DataNode::Kind::Null) {
        ref = nullptr;
    } else if constexpr (std::derived_from<T, Asset>) {
        ref = Assets().TryLoad<T>(node.Scalar());
        if (!ref) node.Fail(Assets().Missing(node.Scalar(), T::typeName));
    } else if constexpr (std::same_as<T, SceneObject>) {
        ref = scope.Resolve(node);
    } else {
        ref = scope.Resolve(node).Get<T>();
        if (!ref) node.Fail(fmt::format("\"{}\" has no component fit for \"{}\"", node.text, node.key));
    }
}

template <class T>
void ReadCompound(const DataNode& node, std::vector<T>& list, const DataScope& scope) {
    list.clear();
    for (const DataNode& item : node.List()) Read(item, list.emplace_back(), scope);
}

template <class T>
void ReadCompound(const DataNode& node, std::map<std::string, T>& map, const DataScope& scope) {
    for (const DataNode& entry : node.Map()) Read(entry, map[entry.key], scope);
}

template <class T>
void ReadCompound(const DataNode& node, std::optional<T>& value, const DataScope& scope) {
    value.reset();
    if (node.kind != DataNode::Kind::Null) Read(node, value.emplace(), scope);
}

template <class... Args>
void ReadCompound(const DataNode& node, Event<Args...>& event, const DataScope& scope) {
    static_assert(sizeof...(Args) <= 1, "a bound event carries at most one value");
    using Argument = boost::mp11::mp_front<boost::mp11::mp_list<Args..., void>>;
    event.Clear();
    for (const DataNode& entry : node.List()) {
        BoundCall bound = BindCall(entry, scope, typeid(Argument));
        event.Subscribe(bound.target, [call = bound.call](const Args&... args) { call(std::any(args...)); });
    }
}

template <class T>
void Read(const DataNode& node, T& value, const DataScope& scope) {
    if constexpr (requires { ReadPlain(node, value); }) {
        ReadPlain(node, value);
    } else if constexpr (std::is_enum_v<T>) {
        if (!boost::describe::enum_from_string(node.Scalar().c_str(), value))
            node.Fail(fmt::format("\"{}\" is not a choice for \"{}\"", node.text, node.key));
    } else if constexpr (HasFields<T>) {
        for (const DataNode& entry : node.Map()) ReadField(entry, value, scope);
    } else {
        ReadCompound(node, value, scope);
    }
}

/// The data that Read turns back into `value`. An asset is written as its id.
template <class T>
DataNode Write(const T& value) {
    using Kind = DataNode::Kind;
    if constexpr (std::is_arithmetic_v<T>) {
        return {Kind::Plain, fmt::format("{}", value)};
    } else if constexpr (std::is_convertible_v<T, std::string>) {
        return {Kind::Quoted, value};
    } else if constexpr (std::is_enum_v<T>) {
        return {Kind::Quoted, std::string(NameOf(value))};
    } else if constexpr (std::same_as<T, Vec2>) {
        return Write(std::vector{value.x, value.y});
    } else if constexpr (requires { value->Id(); }) {
        return value ? Write(value->Id()) : DataNode{};
    } else if constexpr (HasFields<T>) {
        DataNode map{Kind::Map};
        ForEachField(value,
                     [&](auto name, const auto& field) { map.items.emplace_back(Write(field)).key = name; });
        return map;
    } else {
        DataNode list{Kind::List};
        for (const auto& item : value) list.items.push_back(Write(item));
        return list;
    }
}

}  // namespace Engine
