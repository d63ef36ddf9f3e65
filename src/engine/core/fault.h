#pragma once

#include <exception>

#include "engine/core/ref.h"

namespace Engine {

/// Logs an exception that escaped from `culprit`'s code, and counts it.
void ReportFault(const Tracked* culprit, const std::exception& error);

/// The faults since the program started.
int FaultCount();

/// Runs game code on behalf of `culprit`. What it throws is a fault, and the frame goes on.
template <class Work>
void Guarded(const Tracked* culprit, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ReportFault(culprit, error);
    }
}

/// Something to be run later, unless its owner has gone by then.
struct Callback {
    Owner owner;
    std::function<void()> run;

    void operator()() const;
};

}  // namespace Engine
