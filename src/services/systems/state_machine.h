#pragma once

#include <boost/core/demangle.hpp>

#include "services/game.h"
#include "services/input/swipe_checker.h"

namespace Mossgrove {

using Predicate = std::function<bool()>;

template <class T>
class StateMachine;

/// One phase of a StateMachine<T>. It lives while it is current, while a routine of its own runs and while it
/// listens to an event, and is never run once its machine has gone.
template <class T>
class State : public Tracked, public std::enable_shared_from_this<State<T>> {
public:
    explicit State(T& owner) : GameManager(owner) {}

    virtual Routine StartStep() { return {}; }
    virtual Routine EnableStep() { return {}; }
    /// A change of state does not run this: a state that has to stop listening does so itself.
    virtual Routine DisableStep() { return {}; }
    virtual void WaitForInput(SwipeChecker::SwipeDirection /*direction*/) {}
    virtual void SpawnBlocks(int /*amount*/) {}
    virtual Routine WaitForInput(float /*duration*/, Predicate /*released*/) { return {}; }

    /// The name of the state's class: "NextInput".
    std::string Name() const {
        const std::string qualified = boost::core::demangle(typeid(*this).name());
        return qualified.substr(qualified.rfind(':') + 1);
    }
    std::string Path() const override { return GameManager.Path() + " in " + Name(); }

    /// Starts one of this state's routines on the machine.
    RoutineHandle Run(Routine routine) {
        return GameManager.StartRoutine(std::move(routine), this->shared_from_this());
    }

protected:
    /// Subscribes until StopListening, even if other states become current meanwhile.
    template <class... Args>
    void Listen(Event<Args...>& event, typename Event<Args...>::Handler handler) {
        Listeners().emplace_back(&event, this->shared_from_this());
        event.Subscribe(this, [this, handler = std::move(handler)](const Args&... args) {
            // The handler may stop listening, and then nothing else holds the state.
            const auto self = this->shared_from_this();
            handler(args...);
        });
    }

    template <class... Args>
    void StopListening(Event<Args...>& event) {
        event.Unsubscribe(this);
        const auto self = this->shared_from_this();
        std::erase_if(Listeners(),
                      [&](const auto& held) { return held.first == &event && held.second == self; });
    }

    /// The machine, whatever its type.
    T& GameManager;

private:
    auto& Listeners() { return static_cast<StateMachine<T>&>(GameManager).listeners; }
};

/// A component whose behaviour is a series of states. In DATA_FIELDS, name `(Component)` as the base.
template <class T>
class StateMachine : public Component {
public:
    /// The current state; empty until the first SetState.
    std::shared_ptr<Mossgrove::State<T>> State;

    /// Makes `next` current and starts its EnableStep, then its StartStep. The state before is not told, and
    /// its routines run on.
    void SetState(std::shared_ptr<Mossgrove::State<T>> next) {
        State = std::move(next);
        State->Run(State->EnableStep());
        State->Run(State->StartStep());
    }

    /// The same with a new S: `SetState<Spawning>()`.
    template <class S>
    void SetState() {
        SetState(std::make_shared<S>(static_cast<T&>(*this)));
    }

    template <class S>
    bool IsIn() const {
        return dynamic_cast<const S*>(State.get()) != nullptr;
    }

private:
    friend class Mossgrove::State<T>;
    /// The states that listen to an event, each with that event's address.
    std::vector<std::pair<const void*, std::shared_ptr<Mossgrove::State<T>>>> listeners;
};

}  // namespace Mossgrove
