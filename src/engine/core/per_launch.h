#pragma once

#include <functional>
#include <stdexcept>
#include <vector>

namespace Engine {

/// The resets of all PerLaunch values, which the App runs as it ends.
std::vector<std::function<void()>>& LaunchResets();

/// A static value that returns to its first state when the App ends, so that a relaunch in the same process
/// starts clean: `static inline PerLaunch<bool> isPaused;`. A static Ref or Event needs none.
template <class T>
class PerLaunch {
public:
    PerLaunch() {
        LaunchResets().push_back([this] { value = T{}; });
    }
    explicit PerLaunch(const T& first) : value(first) {
        LaunchResets().push_back([this, first] { value = first; });
    }
    PerLaunch(const PerLaunch&) = delete;
    PerLaunch& operator=(const PerLaunch&) = delete;
    ~PerLaunch() = default;

    PerLaunch& operator=(T next) {
        value = std::move(next);
        return *this;
    }
    operator const T&() const { return value; }
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value{};
};

/// The base of the App's services: one of each exists while an App runs, and one App runs at a time.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Current() {
        if (!current) throw std::logic_error("no App is running");
        return static_cast<T&>(*current);
    }

protected:
    Service() {
        if (current) throw std::logic_error("an App is running already");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace Engine
