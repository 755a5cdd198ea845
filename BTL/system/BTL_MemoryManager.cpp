#include "BTL/system/BTL_MemoryManager.h"

#include <cstring>
#include <fstream>
#include <mutex>
#include <utility>

#include "BTL/system/BTL_Paths.h"
#include "platform/rtl/Memory.h"
#include "platform/win/Files.h"

namespace BTL {
namespace {

constexpr int kNewFill = 0x55;
constexpr int kFreedFill = 0xAA;
constexpr char kUnknownFile[] = "Unknown File";
constexpr int kUnknownLine = -1;

/// The records lie in standard containers, so keeping them never comes back through the hooks.
class Tracker {
public:
    static Tracker& Instance() {
        static Tracker tracker;
        return tracker;
    }

    // The platform outlives the module, and must not call hooks whose records and code are gone.
    ~Tracker() {
        if (installed_) {
            SetMemoryManager(previous_);
        }
    }

    void Install() {
        if (std::exchange(installed_, true)) {
            return;
        }
        previous_ = GetMemoryManager();
        SetMemoryManager({
            .GetMem = [](std::size_t size) { return Instance().Get(size, kUnknownFile, kUnknownLine); },
            .FreeMem = [](void* block) { return Instance().Free(block); },
            .ReallocMem = [](void* block, std::size_t size) { return Instance().Reallocate(block, size); },
            .AllocMem = [](std::size_t size) { return Instance().GetZeroed(size); },
            .RegisterExpectedMemoryLeak = PassOn<&TMemoryManagerEx::RegisterExpectedMemoryLeak>,
            .UnregisterExpectedMemoryLeak = PassOn<&TMemoryManagerEx::UnregisterExpectedMemoryLeak>,
        });
    }

    void* Get(std::size_t size, const char* file, int line) {
        void* block = Record(previous_.GetMem(size), {size, file, line});
        return block ? std::memset(block, kNewFill, size) : nullptr;
    }

    int Free(void* block) {
        const std::scoped_lock lock(mutex_);
        if (const auto record = leaks_.extract(block)) {
            std::memset(block, kFreedFill, record.mapped().size);
        }
        return previous_.FreeMem(block);
    }

    CMemoryManager::CMemLeaks TakeLeaks() {
        const std::scoped_lock lock(mutex_);
        return std::exchange(leaks_, {});
    }

private:
    template <auto Function>
    static bool PassOn(void* block) {
        const auto function = Instance().previous_.*Function;
        return function && function(block);
    }

    void* GetZeroed(std::size_t size) { return Record(previous_.AllocMem(size), {size, kUnknownFile, kUnknownLine}); }

    /// The record follows its block, or freeing it would fill memory that is no longer the block's.
    void* Reallocate(void* block, std::size_t size) {
        const std::scoped_lock lock(mutex_);
        auto record = leaks_.extract(block);
        void* moved = previous_.ReallocMem(block, size);
        if (record && moved) {
            record.key() = moved;
            record.mapped().size = size;
        }
        if (moved || size > 0) {
            leaks_.insert(std::move(record));
        }
        return moved;
    }

    void* Record(void* block, const CMemoryManager::CMemLeak& leak) {
        if (block) {
            const std::scoped_lock lock(mutex_);
            leaks_.insert_or_assign(block, leak);
        }
        return block;
    }

    std::mutex mutex_;
    CMemoryManager::CMemLeaks leaks_;
    TMemoryManagerEx previous_ = GetMemoryManager();
    bool installed_ = false;
};

/// Puts a standard container on the platform's allocator.
template <class T>
struct PlatformAllocator {
    using value_type = T;

    T* allocate(std::size_t count) { return static_cast<T*>(GetMem(count * sizeof(T))); }
    void deallocate(T* block, std::size_t) { FreeMem(block); }
    bool operator==(const PlatformAllocator&) const = default;
};

}  // namespace

void CMemoryManager::Init() {
    Tracker::Instance().Install();
}

void* CMemoryManager::New(std::size_t size, const char* file, int line) {
    return Tracker::Instance().Get(size, file ? file : kUnknownFile, line);
}

void CMemoryManager::Delete(void* block) {
    Tracker::Instance().Free(block);
}

void CMemoryManager::StressMemoryManager() {
    constexpr int kRounds = 5000;

    std::basic_string<char, std::char_traits<char>, PlatformAllocator<char>> text;
    for (int round = 0; round < kRounds; ++round) {
        text = text + "x" + " ";
        text = text.substr(0, text.find_last_not_of(' ') + 1);
    }
}

void CMemoryManager::LogLeaks(const UnicodeString& fileName) {
    const CMemLeaks leaks = Tracker::Instance().TakeLeaks();
    std::ofstream report(platform::NativePathToWrite(fileName));
    report << leaks.size() << " Leaks\n";
    for (const auto& [address, leak] : leaks) {
        report << "--------------------------------\n"
               << "Addr    " << address << '\n'
               << "Size    " << leak.size << '\n'
               << "File    " << leak.file << '\n'
               << "Line    " << leak.line << '\n';
    }
}

void CMemoryManager::LogLeaks() {
    LogLeaks(GetBinPath() + u"MemLeaks.log");
}

}  // namespace BTL
