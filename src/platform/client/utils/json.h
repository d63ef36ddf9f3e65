#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <utility>

#include "platform/client/utils/convert.h"

// Reading JSON that a stranger wrote. Whatever does not fit is a FormatError that never quotes the input.
// Values are passed by reference: copying one recurses as deep as the stranger likes.

namespace VexloUtils {

using Json = nlohmann::json;
/// For writing, where the order of the members shows on the wire.
using OrderedJson = nlohmann::ordered_json;

Json ParseJson(std::string_view text);
std::string Compact(const OrderedJson& value);

/// Null when the member is absent or null. Throws when `object` is not an object.
const Json* Member(const Json& object, const char* name);
/// These give nothing, 0 or no elements for a member that is absent or null.
std::optional<std::string> TextMember(const Json& object, const char* name);
int32_t IntMember(const Json& object, const char* name);
const Json::array_t& ArrayMember(const Json& object, const char* name);

/// Nothing unless the value is an integer that a T can hold.
template <class T, class AnyJson>
std::optional<T> AsInteger(const AnyJson& value) {
    const auto narrow = [](auto n) {
        return std::in_range<T>(n) ? std::optional(static_cast<T>(n)) : std::nullopt;
    };
    if (value.is_number_unsigned()) return narrow(value.template get<uint64_t>());
    if (value.is_number_integer()) return narrow(value.template get<int64_t>());
    return std::nullopt;
}

}  // namespace VexloUtils
