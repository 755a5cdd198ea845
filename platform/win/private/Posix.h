#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

#include "platform/win/LastError.h"

namespace platform {

/// Sets the last error and gives false.
inline bool Fail(std::uint32_t code) {
    SetLastError(code);
    return false;
}

inline bool FailWithErrno() {
    return Fail(ErrorFromErrno(errno));
}

/// Owns a file descriptor; a negative one is none.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }

    int get() const { return descriptor_; }
    explicit operator bool() const { return descriptor_ >= 0; }

private:
    int descriptor_;
};

}  // namespace platform
