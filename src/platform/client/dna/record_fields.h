#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace VexloServices {

/// One field of a record, for those who know it only by name: the DNA filter and the debug overrides.
class RecordField {
public:
    template <class T>
    explicit RecordField(T& field) {
        if constexpr (std::is_constructible_v<decltype(target), T*>) target = &field;
    }

    /// Whether the field takes a value of this type: bool, uint32_t, std::string or Color.
    template <class T>
    bool Takes() const {
        return std::holds_alternative<T*>(target) ||
               (std::same_as<T, std::string> && std::holds_alternative<OptionalText*>(target));
    }

    /// False, with the field left alone, when it is of another type.
    template <class T>
    bool Set(const T& value) const {
        if (const auto* field = std::get_if<T*>(&target)) **field = value;
        if constexpr (std::same_as<T, std::string>)
            if (const auto* field = std::get_if<OptionalText*>(&target)) **field = value;
        return Takes<T>();
    }

private:
    using OptionalText = std::optional<std::string>;
    std::variant<std::monostate, bool*, uint32_t*, std::string*, OptionalText*, Engine::Color*> target;
};

using RecordFields = std::map<std::string_view, RecordField>;

/// Inherited fields too; of two with one name, that of the most derived type.
template <Engine::HasFields T>
RecordFields FieldsOf(T& record) {
    RecordFields fields;
    Engine::ForEachField(
        record, [&](std::string_view name, auto& field) { fields.emplace(name, RecordField(field)); });
    return fields;
}

}  // namespace VexloServices
