#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

/// The base of everything that a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    /// A copy is a new thing: references to the original do not follow it.
    Tracked(const Tracked& /*original*/) {}
    Tracked& operator=(const Tracked& /*original*/) { return *this; }
    virtual ~Tracked() = default;

    /// Names this in the log.
    virtual std::string Path() const { return "(unnamed)"; }

    /// Empties every Ref to this, as its destruction would.
    void Expire() { life.reset(); }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<Tracked* const> life = std::make_shared<Tracked*>(this);
};

/// Thrown by the use of a Ref that is empty.
struct EmptyRefError : std::logic_error {
    EmptyRefError() : std::logic_error("use of an empty reference") {}
};

/// A weak handle: it reads as empty once its target is destroyed, and `->` or `*` on an empty one throws.
/// T may be only declared, or be an interface that a Tracked implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : pointer(target) {
        if (target) life = dynamic_cast<const Tracked&>(*target).life;
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.Get()), life(other.life) {}

    /// The target, or null. Do not keep the pointer beyond the current step.
    T* Get() const { return life.expired() ? nullptr : pointer; }
    explicit operator bool() const { return !life.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life.expired()) throw EmptyRefError();
        return *pointer;
    }

    /// The same target as a U; empty when it is not one. For this too, T may be only declared.
    template <class U>
    Ref<U> As() const {
        const auto target = life.lock();
        return dynamic_cast<U*>(target ? *target : nullptr);
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class>
    friend class Ref;
    friend struct std::hash<Ref>;

    T* pointer = nullptr;
    std::weak_ptr<Tracked* const> life;
};

/// Whoever a callback belongs to, usually `this`. The callback is never run once its owner has gone.
using Owner = Ref<const Tracked>;

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    size_t operator()(const Engine::Ref<T>& ref) const { return std::hash<T*>()(ref.pointer); }
};
