/*
 * Reads a whole file into a string, keeping a missing file apart from an unreadable one.
 */
#include "platform/client/utils/text_file.h"

#include <fstream>

namespace VexloUtils {

std::optional<std::string> ReadTextFile(const std::filesystem::path& file) {
    if (!std::filesystem::exists(file)) return std::nullopt;
    std::ifstream stream;
    // Anything but a regular file, such as a directory, leaves the stream closed and throws below.
    if (std::filesystem::is_regular_file(file)) stream.open(file, std::ios::binary);
    if (!stream.is_open()) throw std::runtime_error(file.string() + " cannot be read");
    return std::string(std::istreambuf_iterator<char>(stream), {});
}

}  // namespace VexloUtils
