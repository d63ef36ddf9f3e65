#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace Engine {

struct RunningRoutine;

/// What a routine waits for. It never ends in the frame in which it began.
struct Wait {
    double until = 0;
    bool realTime = false;

    static bool await_ready() { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    static void await_resume() {}
};

[[nodiscard]] inline Wait NextFrame() { return {}; }
/// Game time, which stands still during a pause. Zero or less lasts one frame.
[[nodiscard]] Wait Seconds(float seconds);
[[nodiscard]] Wait RealSeconds(float seconds);

/// Suspends the routine that is running until `done` holds.
void SuspendUntil(std::coroutine_handle<> waiting, std::function<bool()> done);

/// Waits until a condition holds, asking once a frame; goes straight on when it holds already.
template <class Condition>
struct [[nodiscard]] Until {
    // GCC 12 destroys such captures twice when the lambda is written inside a co_await.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: Until([&] { ... })");

    explicit Until(Condition done) : done(done) {}
    bool await_ready() const { return done(); }
    void await_suspend(std::coroutine_handle<> waiting) const { SuspendUntil(waiting, done); }
    static void await_resume() {}

private:
    Condition done;
};

/// Timed behaviour, written as a coroutine. It does nothing until a component starts it with StartRoutine,
/// or another routine awaits it.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            static std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> ended) noexcept {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        static std::suspend_always initial_suspend() { return {}; }
        static ReturnToCaller final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    /// A routine that ends at once.
    Routine() = default;
    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return !frame || frame.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) const {
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame && frame.promise().error) std::rethrow_exception(frame.promise().error);
    }

private:
    friend struct RunningRoutine;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}
    std::coroutine_handle<promise_type> frame;
};

/// A started routine. Safe to use when it is empty or the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

/// Whether a parameter is still good after a wait, by when the caller's temporaries have gone.
template <class T>
inline constexpr bool outlivesCall = !std::is_reference_v<T> && !std::is_same_v<T, std::string_view>;

}  // namespace Engine

template <class First, class... Rest>
struct std::coroutine_traits<Engine::Routine, First, Rest...> {
    static_assert(Engine::outlivesCall<First> ||
                      std::is_base_of_v<Engine::Tracked, std::remove_cvref_t<First>>,
                  "a routine is a member of a Tracked class or a free function, never a lambda");
    static_assert((Engine::outlivesCall<Rest> && ...), "a routine takes its parameters by value or as Refs");
    using promise_type = Engine::Routine::promise_type;
};
