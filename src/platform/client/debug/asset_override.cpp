#include "platform/client/debug/asset_override.h"

#include "engine/core/log.h"
#include "platform/client/utils/html_color.h"
#include "platform/client/utils/json.h"

namespace VexloServices {

using namespace VexloUtils;

namespace {

ListOverride::Value ParseValue(const Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_string()) return value.get<std::string>();
    if (const auto number = AsInteger<uint32_t>(value)) return *number;
    return {};
}

ListOverride ParseList(const Json& file, const char* forcedName, const char* propertiesName) {
    ListOverride list;
    if (const Json* forced = Member(file, "forced_assets")) {
        for (const Json& id : ArrayMember(*forced, forcedName)) {
            const auto number = AsInteger<int32_t>(id);
            if (!number) throw FormatError("a forced token id is not a 32-bit integer");
            list.forced.push_back(*number);
        }
    }
    if (const Json* properties = Member(file, propertiesName)) {
        if (!properties->is_object())
            throw FormatError(fmt::format("\"{}\" is not an object", propertiesName));
        for (const auto& [name, value] : properties->items())
            list.properties.emplace_back(name, ParseValue(value));
    }
    return list;
}

bool SetValue(const RecordField& field, const ListOverride::Value& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return field.Set(*flag);
    if (const auto* number = std::get_if<uint32_t>(&value)) return field.Set(*number);
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return false;
    if (!field.Takes<Engine::Color>()) return field.Set(*text);
    const auto color = ParseHtmlColor(*text);
    return color && field.Set(*color);
}

}  // namespace

void ListOverride::SetProperties(const RecordFields& fields) const {
    for (const auto& [name, value] : properties) {
        const auto field = fields.find(name);
        if (field != fields.end() && !SetValue(field->second, value))
            Engine::Log::Error("VexloDebug- The override of \"{}\" is skipped: its value does not fit", name);
    }
}

AssetOverride AssetOverride::Parse(std::string_view json) {
    const Json file = ParseJson(json);
    AssetOverride parsed;
    parsed.avatars = ParseList(file, "avatars", "first_avatar_property_override");
    parsed.items = ParseList(file, "items", "first_item_property_override");
    return parsed;
}

}  // namespace VexloServices
