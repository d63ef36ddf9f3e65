/*
 * Gives a file descriptor one owner that closes it on destruction; a moved-from object holds -1,
 * which counts as empty.
 */
#pragma once

#include <unistd.h>
#include <utility>

namespace Engine {

/// Owns a file descriptor, such as a socket.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : number(number) {}
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    // The parameter leaves with the old number and closes it.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int Get() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number = -1;
};

}  // namespace Engine
