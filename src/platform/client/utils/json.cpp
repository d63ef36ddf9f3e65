/*
 * Parses and writes JSON, and reads typed members from it. The typed readers all go through
 * Member, which treats an absent member and a null one alike, and they throw FormatError when a
 * value has the wrong type.
 */
#include "platform/client/utils/json.h"

#include <fmt/format.h>

namespace VexloUtils {
namespace {

[[noreturn]] void WrongType(const char* name, std::string_view wanted) {
    throw FormatError(fmt::format("\"{}\" is not {}", name, wanted));
}

}  // namespace

Json ParseJson(std::string_view text) {
    // With exceptions turned off, a syntax error comes back as a discarded value, so callers meet
    // FormatError and not the library's own exception.
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) throw FormatError("the text is not JSON");
    return value;
}

std::string Compact(const OrderedJson& value) {
    // Invalid UTF-8 is replaced, where the default handler would throw.
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

const Json* Member(const Json& object, const char* name) {
    if (!object.is_object()) throw FormatError("a JSON object was expected");
    const auto found = object.find(name);
    // The pointer leads into `object`, so it must not outlive it.
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

std::optional<std::string> TextMember(const Json& object, const char* name) {
    const Json* member = Member(object, name);
    if (!member) return std::nullopt;
    if (!member->is_string()) WrongType(name, "a text");
    return member->get<std::string>();
}

int32_t IntMember(const Json& object, const char* name) {
    const Json* member = Member(object, name);
    if (!member) return 0;
    // 2147483648 does not fit and 5.0 is not stored as an integer, so both are refused.
    const auto number = AsInteger<int32_t>(*member);
    if (!number) WrongType(name, "a 32-bit integer");
    return *number;
}

const Json::array_t& ArrayMember(const Json& object, const char* name) {
    // Static, because the function returns a reference that must stay valid after the call.
    static const Json::array_t none;
    const Json* member = Member(object, name);
    if (!member) return none;
    if (!member->is_array()) WrongType(name, "an array");
    return member->get_ref<const Json::array_t&>();
}

}  // namespace VexloUtils
