#include "platform/rtl/Memory.h"

#include <cstdlib>
#include <new>

namespace {

constinit TMemoryManagerEx currentManager = {
    .GetMem = [](std::size_t size) { return std::malloc(size); },
    .FreeMem =
        [](void* block) {
            std::free(block);
            return 0;
        },
    .ReallocMem = [](void* block, std::size_t size) { return std::realloc(block, size); },
    .AllocMem = [](std::size_t size) { return std::calloc(size, 1); },
    .RegisterExpectedMemoryLeak = nullptr,
    .UnregisterExpectedMemoryLeak = nullptr,
};

}  // namespace

TMemoryManagerEx GetMemoryManager() {
    return currentManager;
}

void SetMemoryManager(const TMemoryManagerEx& manager) {
    currentManager = manager;
}

void* GetMem(std::size_t size) {
    void* block = currentManager.GetMem(size);
    if (!block) {
        throw std::bad_alloc();
    }
    return block;
}

void FreeMem(void* block) noexcept {
    currentManager.FreeMem(block);
}
