#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Something wrong in a data file or a saved value: "data/levels/3.yaml:12: no asset ...".
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A parsed piece of a data file that remembers where it stood.
struct DataNode {
    enum class Kind { Null, Plain, Quoted, List, Map };

    Kind kind = Kind::Null;
    std::string text;             ///< of a plain or quoted scalar
    std::vector<DataNode> items;  ///< of a list or a map, in the file's order
    std::string key;              ///< under which this stands in its map
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Both throw a DataError for text that does not parse.
    static DataNode ParseYaml(const std::string& yaml, const std::string& fileName);
    static DataNode ParseJson(const std::string& json, const std::string& name);
    std::string ToJson() const;

    /// These throw a DataError when the node is of another kind. Nothing at all counts as an empty list or
    /// map.
    const std::string& Scalar() const;
    const std::vector<DataNode>& List() const;
    const std::vector<DataNode>& Map() const;

    /// A map's entry, or null.
    const DataNode* Find(std::string_view name) const;
    const DataNode& Require(std::string_view name) const;

    [[noreturn]] void Fail(std::string_view reason) const;
};

}  // namespace Engine
