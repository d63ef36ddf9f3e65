#pragma once

#include <vector>

#include "engine/core/per_launch.h"
#include "engine/scene/component.h"

namespace Engine {

/// A started routine, with what it waits for.
struct RunningRoutine {
    RunningRoutine(Component& owner, Routine routine, std::shared_ptr<void> keepAlive);

    bool IsRunning() const;
    void Resume();
    /// Resumes it if its wait is over.
    void Poll();

    std::shared_ptr<void> keepAlive;  ///< first, so that it outlasts the routine's frame
    Routine routine;
    Ref<Component> owner;
    unsigned generation;
    bool stopped = false;

    std::coroutine_handle<> next;
    int64_t waitingSince = 0;
    Wait wait;
    std::function<bool()> condition;
};

/// Advances all routines, once a frame, in the order in which they were started.
class RoutineRunner : public Service<RoutineRunner> {
public:
    RoutineHandle Start(Component& owner, Routine routine, std::shared_ptr<void> keepAlive);
    void Advance();
    /// Frees the routines that have ended. Never called while one runs.
    void Sweep();

private:
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

}  // namespace Engine
