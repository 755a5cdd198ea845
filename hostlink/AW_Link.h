#pragma once

#include "hostlink/boundary/Types.h"

namespace AW {

enum class ELinkMode {
    Adopt = 0,  ///< Take the handle as it is, null included.
    Link = 1,   ///< Given no handle, ask the host for a new object.
};

/// The base of every add-in object that stands for a host object.
///
/// An operation that the host lacks does nothing and answers 0, false, null or the empty text. Only linking and
/// releasing treat a missing host function as a failed precondition. Host errors arrive as exceptions.
class ALink {
public:
    ALink(const ALink&) = delete;
    ALink& operator=(const ALink&) = delete;

    THandle GetHandle() const { return handle_; }

    /// Leaves the host object to the host: the destructor then releases nothing.
    void ForgetHandle() { handle_ = nullptr; }

protected:
    ALink() = default;
    ~ALink() = default;

    // Defined in _AW_LinkSupport.h. `wrapper` is the address under which the host will know the object.
    template <const auto& NewLink>
    void Link(THandle handle, ELinkMode mode, void* wrapper);
    template <const auto& DelLink>
    void Release() noexcept;
    template <const auto& Function, class... Arguments>
    auto Call(Arguments&&... arguments) const;

private:
    THandle handle_ = nullptr;
};

inline THandle HandleOf(const ALink* link) {
    return link ? link->GetHandle() : nullptr;
}

}  // namespace AW
