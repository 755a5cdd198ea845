#pragma once

#include <cstdint>
#include <memory>

#include "platform/win/NamedObjects.h"

namespace WIN {

enum ESharedMemoryAccess : std::uint32_t {
    kSharedMemoryRead = FILE_MAP_READ,
    kSharedMemoryAll = FILE_MAP_ALL_ACCESS,
};

/// A named block that the processes of one user share, without any lock. It lives until the last of them closes it.
/// Without a name or a size nothing is opened. A failure goes to ThrowLastError and leaves the object closed.
class CSharedMemory {
public:
    CSharedMemory(const UnicodeString& name, std::uint32_t size) : name_(name), size_(size) {}
    CSharedMemory(const CSharedMemory&) = delete;
    CSharedMemory& operator=(const CSharedMemory&) = delete;

    /// A new block holds zeros. Does nothing while the object is open.
    void CreateOrOpen();
    /// False when there is no such block.
    bool Open(std::uint32_t access = kSharedMemoryAll);
    void Close();

    /// Null while closed.
    void* getView() const { return view_.get(); }
    /// Whether CreateOrOpen found the block there already.
    bool getExisted() const { return existed_; }

private:
    bool Map(const HOBJECT& mapping, std::uint32_t access);

    UnicodeString name_;
    std::uint32_t size_;
    std::shared_ptr<void> view_;
    bool existed_ = false;
};

}  // namespace WIN
