#include "addin_base/AWU_SystemErrors.h"

#include <algorithm>
#include <iterator>

#include "BTL/system/BTL_Ci18n.h"
#include "platform/win/LastError.h"

namespace AWU {
namespace {

struct CCause {
    std::uint32_t Code;
    const char16_t* Id;
};

constexpr CCause kCauses[] = {
    {ERROR_DISK_FULL, u"IDS_Cause_DiskFull"},           {ERROR_ACCESS_DENIED, u"IDS_Cause_AccessDenied"},
    {ERROR_IO_DEVICE, u"IDS_Cause_InputOutput"},        {ERROR_GEN_FAILURE, u"IDS_Cause_InputOutput"},
    {ERROR_FILE_NOT_FOUND, u"IDS_Cause_NotFound"},      {ERROR_PATH_NOT_FOUND, u"IDS_Cause_NotFound"},
    {ERROR_WRITE_PROTECT, u"IDS_Cause_WriteProtected"}, {ERROR_ALREADY_EXISTS, u"IDS_Cause_NameTaken"},
    {ERROR_FILE_EXISTS, u"IDS_Cause_NameTaken"},
};

}  // namespace

UnicodeString CauseOf(std::uint32_t errorCode) {
    const auto* known = std::ranges::find(kCauses, errorCode, &CCause::Code);
    const UnicodeString cause = known == std::end(kCauses) ? UnicodeString() : I18N_Value(BTL::kSectionAWU, known->Id);
    return cause.IsEmpty() ? SysErrorMessage(errorCode) : cause;
}

}  // namespace AWU
