#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace VexloUtils {

/// Nothing when there is no such file; throws a std::runtime_error when it is there but cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace VexloUtils
