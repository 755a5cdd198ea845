#include "BTL/system/WIN_CSharedMemory.h"

#include "BTL/system/WIN_Error.h"
#include "platform/win/LastError.h"

namespace WIN {

void CSharedMemory::CreateOrOpen() {
    if (view_ || size_ == 0 || name_.IsEmpty()) {
        return;
    }
    const HOBJECT mapping = CreateFileMapping(name_, size_);
    const bool existed = ::GetLastError() == ERROR_ALREADY_EXISTS;
    existed_ = Map(mapping, kSharedMemoryAll) && existed;
}

bool CSharedMemory::Open(std::uint32_t access) {
    if (view_ || size_ == 0 || name_.IsEmpty()) {
        return view_ != nullptr;
    }
    const HOBJECT mapping = OpenFileMapping(name_);
    const bool missing = !mapping && ::GetLastError() == ERROR_FILE_NOT_FOUND;
    return !missing && Map(mapping, access);
}

void CSharedMemory::Close() {
    existed_ = false;
    view_.reset();
}

bool CSharedMemory::Map(const HOBJECT& mapping, std::uint32_t access) {
    view_ = mapping ? MapViewOfFile(mapping, access, size_) : nullptr;
    if (!view_) {
        ThrowLastError();
    }
    return view_ != nullptr;
}

}  // namespace WIN
