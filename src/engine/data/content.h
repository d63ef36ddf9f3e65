#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/per_launch.h"
#include "engine/data/data_node.h"

namespace Engine {

/// The read-only files that ship with the game. Paths are from data/, with their extension.
class ContentFiles : public Service<ContentFiles> {
public:
    /// Files that take the place of those on disk, by path; one without a text is hidden.
    using Overlay = std::map<std::string, std::optional<std::string>>;

    /// `folder` holds data/, sound/ and font.ttf.
    ContentFiles(std::filesystem::path folder, Overlay overlay);

    /// The content folder beside the running program, in a build tree or an installation.
    static std::filesystem::path DefaultFolder();
    const std::filesystem::path& Folder() const { return folder; }

    /// A file's text; nothing when it is missing, or when the path would lead out of data/.
    std::optional<std::string> ReadText(const std::string& path) const;
    /// A YAML file, parsed once; null when it is missing.
    const DataNode* ReadYaml(const std::string& path);
    /// The paths of the files under a folder of data/, subfolders included, sorted.
    std::vector<std::string> List(const std::string& subfolder) const;

private:
    std::filesystem::path folder;
    Overlay overlay;
    std::map<std::string, DataNode> parsed;
};

inline ContentFiles& Content() { return ContentFiles::Current(); }

}  // namespace Engine
