#pragma once

#include <map>
#include <string>
#include <string_view>

/// Reads localisation files: one `"key","value"` a line, with no quote inside either.
namespace Mossgrove::CSVLoader {

/// The first entry of a key wins. A line without a key, or with too few fields, is skipped.
std::map<std::string, std::string> Parse(std::string_view csvFile);

}  // namespace Mossgrove::CSVLoader
