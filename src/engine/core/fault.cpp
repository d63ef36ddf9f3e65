#include "engine/core/fault.h"

#include "engine/core/log.h"

namespace Engine {
namespace {

int faults = 0;

}  // namespace

void ReportFault(const Tracked* culprit, const std::exception& error) {
    ++faults;
    Log::Error("Fault in {}: {}", culprit ? culprit->Path() : "the engine", error.what());
}

int FaultCount() { return faults; }

void Callback::operator()() const {
    if (!owner || !run) return;
    try {
        run();
    } catch (const std::exception& error) {
        // The callback may have been the end of its own owner.
        ReportFault(owner.Get(), error);
    }
}

}  // namespace Engine
