/*
 * Turns the text of an override file into ids and named values, and later writes those values into
 * a record. Parse throws on a wrong structure, but whether a value fits can be told only once
 * SetProperties has a record's fields, so a misfit is logged there and the remaining values are
 * still applied.
 */
#include "platform/client/debug/asset_override.h"

#include "engine/core/log.h"
#include "platform/client/utils/html_color.h"
#include "platform/client/utils/json.h"

namespace VexloServices {

using namespace VexloUtils;

namespace {

// Null, arrays, objects and numbers that are no uint32_t end up as the empty alternative, which
// SetValue refuses.
PropertyOverride::Value ParseValue(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (const auto number = AsInteger<uint32_t>(value)) return *number;
    return {};
}

std::vector<int32_t> ParseIds(const Json& forced, const char* name) {
    std::vector<int32_t> ids;
    for (const Json& id : ArrayMember(forced, name)) {
        const auto number = AsInteger<int32_t>(id);
        // One bad id fails the whole file, not just its own entry.
        if (!number) throw FormatError("a forced token id is not a 32-bit integer");
        ids.push_back(*number);
    }
    return ids;
}

PropertyOverride ParseProperties(const Json& file, const char* name) {
    PropertyOverride parsed;
    const Json* properties = Member(file, name);
    if (!properties) return parsed;
    if (!properties->is_object()) throw FormatError(fmt::format("\"{}\" is not an object", name));
    for (const auto& [field, value] : properties->items())
        parsed.properties.emplace_back(field, ParseValue(value));
    return parsed;
}

// Text meant for a colour field has to be parsed as an HTML colour first; other fields get it
// unchanged. False means that nothing fitting was found to set.
bool SetValue(const RecordField& field, const PropertyOverride::Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return field.Set(*flag);
    if (const auto* number = std::get_if<uint32_t>(&value)) return field.Set(*number);
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return false;
    if (!field.Takes<Engine::Color>()) return field.Set(*text);
    const auto color = ParseHtmlColor(*text);
    return color && field.Set(*color);
}

}  // namespace

void PropertyOverride::SetProperties(const RecordFields& fields) const {
    for (const auto& [name, value] : properties) {
        const auto field = fields.find(name);
        if (field != fields.end() && !SetValue(field->second, value))
            Engine::Log::Error("VexloDebug- The override of \"{}\" is skipped: its value does not fit", name);
    }
}

AssetOverride AssetOverride::Parse(std::string_view json) {
    const Json file = ParseJson(json);
    AssetOverride parsed;
    // Without this member both id lists stay empty and no token is forced.
    if (const Json* forced = Member(file, "forced_assets")) {
        parsed.forced_assets.avatars = ParseIds(*forced, "avatars");
        parsed.forced_assets.items = ParseIds(*forced, "items");
    }
    parsed.first_avatar_property_override = ParseProperties(file, "first_avatar_property_override");
    parsed.first_item_property_override = ParseProperties(file, "first_item_property_override");
    return parsed;
}

}  // namespace VexloServices
