/*
 * Sends a log line to a rotating file, then to one listener or, when there is none, to standard
 * error if it is an error. Both targets are globals that a Destination fills and clears, so Write
 * can be called without one: then only error lines show.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <optional>

namespace Engine::Log {
namespace {

constexpr size_t largestFile = size_t{1024} * 1024;

std::optional<spdlog::logger> fileLog;
Listener currentListener;

}  // namespace

void Write(Level level, std::string_view line) {
    // Indexed by Level, so the order has to follow that enum.
    constexpr spdlog::level::level_enum levels[] = {spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    if (fileLog) fileLog->log(levels[static_cast<int>(level)], "{}", line);
    if (currentListener)
        currentListener(level, line);
    else if (level == Level::Error)
        std::fputs(fmt::format("{}\n", line).c_str(), stderr);
}

Destination::Destination(const std::filesystem::path& file, Listener listener) {
    // Set before the file is opened, so that the warning about a failed opening reaches it.
    currentListener = std::move(listener);
    if (file.empty()) return;
    try {
        fileLog.emplace(
            "", std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), largestFile, 1));
        fileLog->set_pattern("%Y-%m-%d %T %L %v");
        fileLog->flush_on(spdlog::level::warn);
        // A full disk would fail every line; the saves already report it.
        fileLog->set_error_handler([](const std::string&) {});
    } catch (const spdlog::spdlog_ex& error) {
        Warning("No log file is kept: {}", error.what());
    }
}

Destination::~Destination() {
    fileLog.reset();
    currentListener = nullptr;
}

}  // namespace Engine::Log
