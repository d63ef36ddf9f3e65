#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/descriptor.h"

namespace Engine {

/// Keeps a data folder to one running game: a later launch hands its deep link to the first.
/// The claim leaves nothing on the disk and ends with the process, however that ends.
class SingleInstance {
public:
    /// Claims the folder, or hands `link` (which may be empty) to the launch that has.
    SingleInstance(const std::filesystem::path& dataFolder, const std::string& link);

    /// False when another launch has the folder and was given the link: this one should exit.
    bool IsFirst() const { return first; }
    /// What the next later launch handed over: its link, or an empty text if it had none. Never waits.
    std::optional<std::string> Poll();

private:
    bool first = true;
    Descriptor listener;
    std::vector<Descriptor> callers;
};

}  // namespace Engine
