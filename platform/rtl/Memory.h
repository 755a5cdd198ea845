#pragma once

#include <cstddef>

// The platform's own allocator. Every TObject on the heap comes from it.

/// The get functions answer null when there is no memory. The last two may be missing.
struct TMemoryManagerEx {
    void* (*GetMem)(std::size_t size);
    /// 0 means success.
    int (*FreeMem)(void* block);
    void* (*ReallocMem)(void* block, std::size_t size);
    /// As GetMem, filled with zeros.
    void* (*AllocMem)(std::size_t size);
    bool (*RegisterExpectedMemoryLeak)(void* block);
    bool (*UnregisterExpectedMemoryLeak)(void* block);
};

TMemoryManagerEx GetMemoryManager();
/// The new manager must be able to free the blocks of the former. No other thread may allocate meanwhile.
void SetMemoryManager(const TMemoryManagerEx& manager);

/// Through the current manager. GetMem throws std::bad_alloc.
void* GetMem(std::size_t size);
void FreeMem(void* block) noexcept;
