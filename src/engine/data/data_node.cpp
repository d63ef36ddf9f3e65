/*
 * Turns YAML or JSON text into one kind of tree, which readers then go through without knowing the
 * source. The nodes of a tree share the file's name, and those from YAML have a line number too,
 * so that Fail can say where a value stands. The accessors check the kind of a node and throw by
 * way of Fail, so a caller can ask for the shape it expects and leave the error to them.
 */
#include "engine/data/data_node.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using FileName = std::shared_ptr<const std::string>;

// Bounds the recursion of both converters; the outermost value has depth 0.
constexpr int deepestNesting = 64;

DataNode FromYaml(const YAML::Node& yaml, const FileName& file, int depth) {
    // yaml-cpp counts lines from 0.
    DataNode node{.file = file, .line = yaml.Mark().line + 1};
    if (depth > deepestNesting) node.Fail("nested too deeply");
    if (yaml.IsScalar()) {
        // yaml-cpp tags quoted scalars with "!", which keeps a quoted "5" apart from a plain 5.
        node.kind = yaml.Tag() == "!" ? DataNode::Kind::Quoted : DataNode::Kind::Plain;
        node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const auto& item : yaml) node.items.push_back(FromYaml(item, file, depth + 1));
    } else if (yaml.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& pair : yaml) {
            DataNode entry = FromYaml(pair.second, file, depth + 1);
            entry.key = pair.first.Scalar();
            // Errors about an entry point at its name, as its value may begin further down.
            entry.line = pair.first.Mark().line + 1;
            // Find refuses a node that is not a map, so the kind has to be set before this loop.
            if (node.Find(entry.key)) entry.Fail(fmt::format("\"{}\" is given twice", entry.key));
            node.items.push_back(std::move(entry));
        }
    }
    return node;
}

DataNode FromJson(const nlohmann::ordered_json& json, const FileName& name, int depth) {
    DataNode node{.file = name};
    if (depth > deepestNesting) node.Fail("nested too deeply");
    if (json.is_structured()) {
        node.kind = json.is_array() ? DataNode::Kind::List : DataNode::Kind::Map;
        // For an array, key() is the index as text; ToJson writes keys for maps only.
        for (const auto& item : json.items())
            node.items.emplace_back(FromJson(item.value(), name, depth + 1)).key = item.key();
    } else if (!json.is_null()) {
        node.kind = json.is_string() ? DataNode::Kind::Quoted : DataNode::Kind::Plain;
        node.text = json.is_string() ? json.get<std::string>() : json.dump();
    }
    return node;
}

std::string JsonString(const std::string& text) {
    // Bytes that are not UTF-8 are replaced; by default dump would throw on them.
    return nlohmann::ordered_json(text).dump(-1, ' ', false,
                                             nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

DataNode DataNode::ParseYaml(const std::string& yaml, const std::string& fileName) {
    try {
        return FromYaml(YAML::Load(yaml), std::make_shared<const std::string>(fileName), 0);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg));
    }
}

DataNode DataNode::ParseJson(const std::string& json, const std::string& name) {
    // Drops values deeper than 65 while parsing. Depth 65 still gets in, one more than is allowed,
    // so that FromJson fails on it and the loss does not pass unnoticed.
    const auto shallow = [](int depth, auto /*event*/, auto& /*value*/) {
        return depth <= deepestNesting + 1;
    };
    // The last argument turns exceptions off; bad text gives a discarded value instead.
    const auto parsed = nlohmann::ordered_json::parse(json, shallow, false);
    if (parsed.is_discarded()) throw DataError(name + ": not JSON");
    return FromJson(parsed, std::make_shared<const std::string>(name), 0);
}

std::string DataNode::ToJson() const {
    if (kind == Kind::Null) return "null";
    if (kind == Kind::Plain) return text;
    if (kind == Kind::Quoted) return JsonString(text);
    std::string json;
    for (const DataNode& item : items) {
        if (!json.empty()) json += ',';
        if (kind == Kind::Map) json += JsonString(item.key) + ':';
        json += item.ToJson();
    }
    return kind == Kind::Map ? '{' + json + '}' : '[' + json + ']';
}

const std::string& DataNode::Scalar() const {
    if (kind != Kind::Plain && kind != Kind::Quoted) Fail("expected a single value");
    return text;
}

// A null counts as an empty list, so a name with nothing after it is accepted.
const std::vector<DataNode>& DataNode::List() const {
    if (kind != Kind::List && kind != Kind::Null) Fail("expected a list");
    return items;
}

const std::vector<DataNode>& DataNode::Map() const {
    if (kind != Kind::Map && kind != Kind::Null) Fail("expected names with values");
    return items;
}

// Going through Map() makes this throw on a list or a single value, while a null just has no
// entries. The pointer leads into `items` and is valid only while they stay unchanged.
const DataNode* DataNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(Map(), name, &DataNode::key);
    return found == items.end() ? nullptr : &*found;
}

const DataNode& DataNode::Require(std::string_view name) const {
    const DataNode* entry = Find(name);
    if (!entry) Fail(fmt::format("\"{}\" is missing", name));
    return *entry;
}

void DataNode::Fail(std::string_view reason) const {
    // Gives "data/a.yaml:3: reason"; without a line above 0 the number is left out.
    throw DataError(
        fmt::format("{}{}: {}", file ? *file : "", line > 0 ? fmt::format(":{}", line) : "", reason));
}

}  // namespace Engine
