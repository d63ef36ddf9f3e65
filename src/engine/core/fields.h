#pragma once

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

#include <string_view>

/// Lists the fields that data may set, in the public section of a class:
///     DATA_FIELDS(Timer, (Component), timeRemaining, timeText)
/// The second argument names the bases that have such a list of their own, `()` for none.
#define DATA_FIELDS(Type, Bases, ...)                   \
    static constexpr std::string_view typeName = #Type; \
    BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())

/// Lets data name an enumeration's values; stands after it, at namespace scope: DATA_ENUM(Side, Left, Right)
#define DATA_ENUM(Enum, ...) BOOST_DESCRIBE_ENUM(Enum, __VA_ARGS__)

namespace Engine {

template <class T>
concept HasFields = boost::describe::has_describe_members<T>::value;

/// Calls `visit(name, field)` for each listed field, inherited ones too. A field hides its base's namesake.
template <class T, class Visit>
void ForEachField(T& record, Visit visit) {
    using namespace boost::describe;
    boost::mp11::mp_for_each<describe_members<std::remove_const_t<T>, mod_public | mod_inherited>>(
        [&](auto field) { visit(std::string_view(field.name), record.*field.pointer); });
}

/// The name of a DATA_ENUM value, or "" for a value that has none.
template <class Enum>
std::string_view NameOf(Enum value) {
    return boost::describe::enum_to_string(value, "");
}

}  // namespace Engine
