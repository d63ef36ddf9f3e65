#pragma once

#include <memory>

namespace Engine {

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};

/// Owns something that a C library made.
template <class T, auto Free>
using Handle = std::unique_ptr<T, FreeWith<Free>>;

}  // namespace Engine
