#pragma once

#include <functional>
#include <string>

namespace Stress {

/// Says what the run is doing now, for the report of a finding, and that it has not hung.
void Doing(std::string_view what);
/// What this process or any of its children said last.
std::string LastDoing();

/// Does the work in a process of its own, which reports what the work throws, and its leaks, and then ends.
/// Returns the status as a shell would give it. A process that goes quiet for minutes is ended as hung.
int InChild(const std::function<void()>& work);

}  // namespace Stress
