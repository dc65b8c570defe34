#pragma once

#include <string>
#include <utility>

namespace backend {

/// Owns a file descriptor, or none.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept
    {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor();

    /// Takes the result of a system call; throws with `failure` and the system's reason when it failed.
    static Descriptor checked(int number, const std::string& failure);

    int number() const { return _number; }
    /// Gives the descriptor up without closing it.
    int release() { return std::exchange(_number, -1); }
    explicit operator bool() const { return _number >= 0; }

private:
    int _number = -1;
};

/// Throws `std::system_error` for the current `errno`.
[[noreturn]] void throwSystemError(const std::string& failure);

/// Lets the process open as many descriptors as it may: the usual 1,024 are too few for a busy server.
void raiseDescriptorLimit();
/// How many descriptors the process may have open now.
std::size_t descriptorLimit();

} // namespace backend
