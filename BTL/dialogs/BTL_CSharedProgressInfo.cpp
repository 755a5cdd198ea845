#include "BTL/dialogs/BTL_CSharedProgressInfo.h"

#include <atomic>
#include <bit>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Processes.h"

namespace BTL {
namespace {

using Counter = std::atomic_ref<std::int64_t>;

static_assert(sizeof(CSharedProgressInfoData) == 3920 && std::endian::native == std::endian::little);
static_assert(Counter::is_always_lock_free, "A lock would not bind other processes");

std::int64_t Load(const std::int64_t& counter) {
    return Counter(const_cast<std::int64_t&>(counter)).load();
}

}  // namespace

std::int64_t CSharedProgressInfoData::getMax() const {
    return Load(Max);
}

void CSharedProgressInfoData::setMax(std::int64_t max) {
    Counter(Max).store(max);
}

std::int64_t CSharedProgressInfoData::getPosition() const {
    return Load(Position);
}

void CSharedProgressInfoData::setPosition(std::int64_t position) {
    Counter(Position).store(position);
}

const CSharedProgressInfoData CSharedProgressInfo::kNoData;

CSharedProgressInfo::CSharedProgressInfo(const UnicodeString& name) {
    InitSharedMemory(false, name, GetCurrentProcessId());
}

CSharedProgressInfo::CSharedProgressInfo(bool readOnly, const UnicodeString& prefix, std::uint32_t processId) {
    const std::uint32_t id = processId != 0 ? processId : GetCurrentProcessId();
    InitSharedMemory(readOnly, prefix + IntToStr(id), id);
}

void CSharedProgressInfo::InitSharedMemory(bool readOnly, const UnicodeString& name, std::uint32_t processId) {
    memory_.emplace(name, sizeof(CSharedProgressInfoData));
    if (readOnly) {
        memory_->Open(WIN::kSharedMemoryRead);
    } else {
        memory_->CreateOrOpen();
    }
    auto* block = static_cast<CSharedProgressInfoData*>(memory_->getView());
    if (!block) {
        return;
    }
    readData_ = block;
    if (readOnly) {
        return;
    }
    writeData_ = block;
    if (!memory_->getExisted()) {
        block->ProcessId = processId;
        block->StartTime = Now();
        block->setCommandLine(GetCommandLineW());
    }
}

}  // namespace BTL
