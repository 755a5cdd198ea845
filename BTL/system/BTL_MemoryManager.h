#pragma once

#include <cstddef>
#include <map>

#include "platform/rtl/Strings.h"

namespace BTL {

/// A developer's tool that sits before the platform's allocator. It fills new blocks with 0x55 and freed ones with
/// 0xAA, and knows which are still allocated. Any thread may allocate while it runs.
class CMemoryManager {
public:
    struct CMemLeak {
        std::size_t size;
        const char* file;
        int line;
    };
    using CMemLeaks = std::map<void*, CMemLeak>;

    CMemoryManager() = delete;

    /// Installs the hooks until the module ends. Call it before other threads start; a second call does nothing.
    static void Init();

    /// A block whose place in the source shows in the report; null when there is no memory. `file` is not copied.
    static void* New(std::size_t size, const char* file, int line);
    static void Delete(void* block);

    /// Grows and trims a text some thousand times.
    static void StressMemoryManager();

    /// Reports the blocks that are still allocated, and forgets them. A file that cannot be written is no error.
    static void LogLeaks(const UnicodeString& fileName);
    /// Into "MemLeaks.log" in the program's folder.
    static void LogLeaks();
};

}  // namespace BTL
