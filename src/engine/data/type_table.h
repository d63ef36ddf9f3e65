/*
 * Keeps, under each type's name, the functions with which data can create, fill and call that
 * type. Add fills an Entry and returns an Operations on which Operation calls are chained; these
 * wrap their callable in a std::function and hand it to Offer. What Offer stores works in two
 * stages: `bind` runs while data is read, finding the target and decoding a fixed argument, and
 * the BoundCall that it returns runs when the event fires.
 */
#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/data/read.h"

namespace Engine {

/// The components and assets that data may name, and the operations that bound events may call:
///     types.Add<PauseManager>().Operation("Pause", &PauseManager::Pause);
class TypeTable : public Service<TypeTable> {
public:
    struct OperationEntry {
        // void stands for an operation without an argument, and BindCall compares against it.
        std::type_index argument = typeid(void);
        /// Binds the operation to an object; without `with` it takes the event's argument.
        std::function<BoundCall(SceneObject&, const DataNode* with, const DataScope&)> bind;
    };

    struct Entry {
        // Set only for types derived from Component, as `makeAsset` is for those derived from
        // Asset. Otherwise it stays empty, and calling an empty std::function throws.
        std::function<std::unique_ptr<Component>()> makeComponent;
        std::function<std::unique_ptr<Asset>()> makeAsset;
        std::function<void(const DataNode& entry, Tracked& record, const DataScope&)> readField;
        std::map<std::string, OperationEntry> operations;
    };

    // Registers operations for T. It writes through a reference into the table's own entry, so it
    // must not outlive the table.
    template <class T>
    class Operations {
    public:
        explicit Operations(Entry& entry) : entry(entry) {}

        /// A member function with at most one parameter.
        template <class Result, class Base, class... Args>
        Operations& Operation(const std::string& name, Result (Base::*member)(Args...)) {
            // The wrapper drops the result and makes the object the first parameter. The number of
            // Args then picks the Offer overload; two or more fit neither and do not compile. Base
            // may be a base class of T.
            return Offer(name, std::function<void(T&, Args...)>(member));
        }
        template <class Result, class Base, class... Args>
        Operations& Operation(const std::string& name, Result (Base::*member)(Args...) const) {
            return Offer(name, std::function<void(T&, Args...)>(member));
        }
        /// For overloaded or static operations: `[](Timer& self, int lives) { ... }`.
        template <class Lambda>
        requires std::is_class_v<Lambda> Operations& Operation(const std::string& name, Lambda lambda) {
            // std::function deduces its signature from the lambda, which therefore cannot have
            // `auto` parameters and must take T& first.
            return Offer(name, std::function(lambda));
        }

    private:
        template <class Result>
        Operations& Offer(const std::string& name, const std::function<Result(T&)>& run) {
            entry.operations[name].bind = [run](SceneObject& object, const DataNode*, const DataScope&) {
                const Ref<T> self = TargetOn(object);
                // `self` may be empty here; BindCall refuses such a target before anything can run
                // the call.
                return BoundCall{self, [=](const std::any&) { run(*self); }};
            };
            return *this;
        }

        /// An object, component or asset may be taken as a Ref or as a plain reference.
        template <class Result, class Parameter>
        Operations& Offer(const std::string& name, const std::function<Result(T&, Parameter)>& run) {
            using Plain = std::remove_cvref_t<Parameter>;
            // Parameters AnimationSet& and Ref<AnimationSet> both give the Value
            // Ref<AnimationSet>, so either accepts the same events; const std::string& gives
            // std::string.
            constexpr bool byRef = std::derived_from<Plain, Tracked>;
            using Value = std::conditional_t<byRef, Ref<Plain>, Plain>;
            const auto bind = [run](SceneObject& object, const DataNode* with, const DataScope& scope) {
                const Ref<T> self = TargetOn(object);
                std::optional<Value> fixed;
                // Decoded once, at binding, so that bad data fails on reading and not when the
                // event fires. The call keeps its own copy.
                if (with) Read(*with, fixed.emplace(), scope);
                return BoundCall{self, [=](const std::any& given) {
                                     const Value value = fixed ? *fixed : std::any_cast<Value>(given);
                                     if constexpr (byRef)
                                         run(*self, *value);
                                     else
                                         run(*self, value);
                                 }};
            };
            // The type of Value, not of Parameter: it is what any_cast will ask for, and so what
            // BindCall has to compare with the event's.
            entry.operations[name] = {typeid(Value), bind};
            return *this;
        }

        static Ref<T> TargetOn(SceneObject& object) {
            if constexpr (std::same_as<T, SceneObject>)
                return object;
            else
                return object.Get<T>();
        }

        Entry& entry;
    };

    template <class T>
    Operations<T> Add() {
        static_assert(HasFields<T>, "a type that data may name needs its own DATA_FIELDS");
        // Adding a type again reuses its entry and keeps the operations. A std::map does not move
        // its elements, so the reference held by Operations survives later additions.
        Entry& entry = entries[std::string(T::typeName)];
        if constexpr (std::derived_from<T, Component>)
            entry.makeComponent = [] { return std::make_unique<T>(); };
        if constexpr (std::derived_from<T, Asset>) entry.makeAsset = [] { return std::make_unique<T>(); };
        entry.readField = [](const DataNode& field, Tracked& record, const DataScope& scope) {
            // The cast is unchecked: `record` must really be a T, so callers have to pick the
            // entry by the record's own type.
            ReadField(field, static_cast<T&>(record), scope);
        };
        return Operations<T>(entry);
    }

    /// The type called `name`; a DataError at `where` when there is none.
    const Entry& Require(const std::string& name, const DataNode& where) const;

private:
    std::map<std::string, Entry> entries;
};

}  // namespace Engine
