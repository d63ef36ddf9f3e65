#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string_view>

/// The log. Every line goes to a size-limited file in the data folder, error lines to standard error too.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

using Listener = std::function<void(Level, std::string_view)>;

/// Directs the log to a file and to a listener while it lives; either may be empty. A listener takes the
/// place of standard error.
class Destination {
public:
    Destination(const std::filesystem::path& file, Listener listener);
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;
    ~Destination();
};

}  // namespace Engine::Log
