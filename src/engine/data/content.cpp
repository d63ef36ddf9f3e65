/*
 * Serves the game's files from data/ under the content folder, with an in-memory overlay that
 * takes precedence over the disk. ReadYaml builds on ReadText and keeps each parsed file, so the
 * nodes it hands out last as long as this object.
 */
#include "engine/data/content.h"

#include <fstream>
#include <set>
#include <sstream>

namespace Engine {

namespace fs = std::filesystem;

ContentFiles::ContentFiles(fs::path folder, Overlay overlay)
    : folder(std::move(folder)), overlay(std::move(overlay)) {}

fs::path ContentFiles::DefaultFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path(),
                   content = "share/verdan-blocks";
    // Beside the program first, then one level up: for /x/bin/game that is under /x/bin, then
    // under /x.
    return fs::exists(program / content) ? program / content : program.parent_path() / content;
}

std::optional<std::string> ContentFiles::ReadText(const std::string& path) const {
    // A hidden file's entry holds no text, so this returns nothing without looking at the disk.
    if (const auto laidOver = overlay.find(path); laidOver != overlay.end()) return laidOver->second;
    // Saved values name assets, so a path can come from outside.
    if (path.starts_with('/') || path.find("..") != std::string::npos || path.find('\0') != std::string::npos)
        return std::nullopt;
    std::error_code unreadable;
    if (!fs::is_regular_file(folder / "data" / path, unreadable)) return std::nullopt;
    std::ostringstream text;
    text << std::ifstream(folder / "data" / path, std::ios::binary).rdbuf();
    return std::move(text).str();
}

const DataNode* ContentFiles::ReadYaml(const std::string& path) {
    if (const auto known = parsed.find(path); known != parsed.end()) return &known->second;
    const auto text = ReadText(path);
    // A std::map does not move its entries, so pointers handed out earlier stay valid as more
    // files are parsed.
    return text ? &parsed.emplace(path, DataNode::ParseYaml(*text, "data/" + path)).first->second : nullptr;
}

std::vector<std::string> ContentFiles::List(const std::string& subfolder) const {
    std::set<std::string> paths;
    std::error_code missing;
    // With the error code, a missing folder gives no entries instead of an exception.
    for (const auto& entry : fs::recursive_directory_iterator(folder / "data" / subfolder, missing))
        if (entry.is_regular_file()) paths.insert(entry.path().lexically_relative(folder / "data").string());
    for (const auto& [path, text] : overlay) {
        if (!text)
            paths.erase(path);
        else if (subfolder.empty() || path.starts_with(subfolder + '/'))
            paths.insert(path);
    }
    return {paths.begin(), paths.end()};
}

}  // namespace Engine
