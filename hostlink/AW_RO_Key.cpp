#include "hostlink/AW_RO_Key.h"

#include "BTL/streams/BTL_STRM_AStream.h"

namespace AW {

template <class T>
CRoKey& CRoKey::Append(const T& value) {
    if (count_ < kMaxValues) {
        values_[count_++] = UTL::CVariant(value);
    }
    return *this;
}

CRoKey& CRoKey::operator<<(std::int32_t value) {
    return Append(value);
}

CRoKey& CRoKey::operator<<(std::int64_t value) {
    return Append(value);
}

CRoKey& CRoKey::operator<<(const UnicodeString& text) {
    return Append(text);
}

void CRoKey::Write(BTL::COutStream& stream) const {
    for (std::int32_t i = 0; i < count_; ++i) {
        stream << (i == 0 ? "[" : ",");
        values_[i].WriteTo(stream);
    }
    if (count_ > 0) {
        stream << "]";
    }
}

CRoFieldNos::CRoFieldNos(const std::int32_t* numbers, std::int32_t count) {
    if (numbers && count > 0) {
        numbers_.assign(numbers, numbers + count);
    }
}

CRoFieldNos& CRoFieldNos::operator<<(std::int32_t fieldNo) {
    numbers_.push_back(fieldNo);
    return *this;
}

std::int32_t CRoFieldNos::GetCount() const {
    return numbers_.getCount();
}

std::int32_t CRoFieldNos::GetAt(std::int32_t index) const {
    return index >= 0 && index < GetCount() ? numbers_[index] : -1;
}

const std::int32_t* CRoFieldNos::GetNumbers() const {
    return numbers_.begin();
}

}  // namespace AW
