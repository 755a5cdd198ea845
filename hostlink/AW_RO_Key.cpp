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
    for (std::int32_t i = 0; numbers && i < count; ++i) {
        *this << numbers[i];
    }
}

CRoFieldNos& CRoFieldNos::operator<<(std::int32_t fieldNo) {
    if (static_cast<std::size_t>(count_) < numbers_.size()) {
        numbers_[count_] = fieldNo;
    } else {
        numbers_.push_back(fieldNo);
    }
    ++count_;
    return *this;
}

std::int32_t CRoFieldNos::GetAt(std::int32_t index) const {
    return index >= 0 && index < count_ ? numbers_[index] : kNoField;
}

}  // namespace AW
