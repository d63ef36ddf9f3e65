/*
 * Runs routines from wait to wait. Start runs one up to its first wait; Advance then polls each
 * and sweeps out the ended ones. A wait reaches its routine through `executing`, which Resume
 * sets, so engine waits work only inside a resumed routine.
 */
#include "engine/scene/routine_runner.h"

#include "engine/core/clock.h"
#include "engine/core/fault.h"
#include "engine/core/time_tolerance.h"

namespace Engine {
namespace {

RunningRoutine* executing = nullptr;

void Suspend(std::coroutine_handle<> waiting, Wait wait, std::function<bool()> condition) {
    // This may be a nested routine's handle, so the next resume goes straight to the innermost
    // one.
    executing->next = waiting;
    executing->waitingSince = Time().Frame();
    executing->wait = wait;
    executing->condition = std::move(condition);
}

}  // namespace

Wait Seconds(float seconds) { return {Time().Now() + seconds, false}; }
Wait RealSeconds(float seconds) { return {Time().RealNow() + seconds, true}; }

void Wait::await_suspend(std::coroutine_handle<> waiting) const { Suspend(waiting, *this, {}); }
void SuspendUntil(std::coroutine_handle<> waiting, std::function<bool()> done) {
    Suspend(waiting, {}, std::move(done));
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && routine->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto routine = running.lock()) routine->stopped = true;
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine, std::shared_ptr<void> keepAlive)
    : keepAlive(std::move(keepAlive)),
      routine(std::move(routine)),
      owner(owner),
      generation(owner.routineGeneration),
      next(this->routine.frame) {}

bool RunningRoutine::IsRunning() const {
    // Checks the owner before reading it, since the Ref may have gone empty.
    return !stopped && !routine.await_ready() && owner && owner->routineGeneration == generation &&
           !owner->IsDoomed();
}

void RunningRoutine::Resume() {
    // A routine can start another in mid-step, so the outer one is put back afterwards.
    RunningRoutine* const interrupted = std::exchange(executing, this);
    next.resume();
    executing = interrupted;
    // Rethrows what escaped the routine, inside the guard; after a mere wait there is nothing to
    // throw.
    Guarded(owner.Get(), [&] { routine.await_resume(); });
}

void RunningRoutine::Poll() {
    if (!IsRunning() || waitingSince == Time().Frame()) return;
    // NextFrame leaves `until` at 0, so in effect the frame check above is its whole wait.
    if ((wait.realTime ? Time().RealNow() : Time().Now()) + timeTolerance < wait.until) return;
    try {
        if (condition && !condition()) return;
    } catch (const std::exception& error) {
        ReportFault(owner.Get(), error);
        stopped = true;
    }
    if (IsRunning()) Resume();
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine, std::shared_ptr<void> keepAlive) {
    const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine), std::move(keepAlive));
    routines.push_back(running);
    if (running->IsRunning()) running->Resume();
    return RoutineHandle(running);
}

void RoutineRunner::Advance() {
    // Routines started during this pass lie beyond `count`; Start has already run them to their
    // first wait.
    for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Poll();
    Sweep();
}

void RoutineRunner::Sweep() {
    // Ended routines are freed when this list goes, after `routines` is tidy again, so destructors
    // in their frames do not meet a half-swept list.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines)
        if (!routine->IsRunning()) ended.push_back(std::move(routine));
    std::erase(routines, nullptr);
}

}  // namespace Engine
