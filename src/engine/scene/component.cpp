/*
 * Keeps a component's live state in step with its flags and its object's activity. Changes to
 * either end in RefreshLiveness, which runs the enable or disable step when the state really
 * flips. Destruction is just marked and queued here, yet IsDoomed holds from that moment.
 */
#include "engine/scene/component.h"

#include <boost/core/demangle.hpp>

#include "engine/core/fault.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scene_set.h"

namespace Engine {

std::string Component::Path() const {
    return fmt::format("{} ({})", ownObject ? ownObject->Path() : "",
                       boost::core::demangle(typeid(*this).name()));
}

void Component::SetEnabled(bool on) {
    enabled = on;
    RefreshLiveness();
}

void Component::DestroyComponent() {
    isDoomed = true;
    Scenes().objectsLosingComponents.emplace_back(ownObject);
}

bool Component::IsDoomed() const { return isDoomed || ownObject->IsDoomed(); }

RoutineHandle Component::StartRoutine(Routine routine, std::shared_ptr<void> keepAlive) {
    if (!ownObject->IsActiveInHierarchy()) return {};
    return RoutineRunner::Current().Start(*this, std::move(routine), std::move(keepAlive));
}

// Running routines remember the number they started with, so raising it ends them all without a
// list.
void Component::StopAllRoutines() { ++routineGeneration; }

void Component::RefreshLiveness() {
    const bool due = wasCreated && enabled && !isLeaving && ownObject->IsActiveInHierarchy();
    if (due && !liveSpan && !IsDoomed()) {
        liveSpan.emplace(LiveSpan{}).component = this;
        if (!hadFirstFrame) Scenes().awaitingFirstFrame.emplace_back(this);
        Guarded(this, [&] { OnEnable(); });
    } else if (!due && liveSpan) {
        // The span goes before OnDisable runs, so IsLive is already false there and WhileEnabled
        // gives an empty owner.
        liveSpan.reset();
        Guarded(this, [&] { OnDisable(); });
    }
}

}  // namespace Engine
