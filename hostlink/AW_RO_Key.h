#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "BTL/core/UTL_CVariant.h"
#include "platform/rtl/Strings.h"

namespace BTL {
class COutStream;
}

namespace AW {

/// The values by which records are picked. Value i is matched against field i of a `CRoFieldNos`.
class CRoKey {
public:
    /// Further values are dropped.
    static constexpr std::int32_t kMaxValues = 16;

    CRoKey() = default;
    explicit CRoKey(std::int64_t value) { *this << value; }
    explicit CRoKey(const UnicodeString& text) { *this << text; }

    CRoKey& operator<<(std::int32_t value);
    CRoKey& operator<<(std::int64_t value);
    CRoKey& operator<<(const UnicodeString& text);

    std::int32_t GetCount() const { return count_; }
    const UTL::CVariant* GetValues() const { return values_.data(); }

    /// "[a,b]"; nothing for an empty key.
    void Write(BTL::COutStream& stream) const;

private:
    template <class T>
    CRoKey& Append(const T& value);

    std::int32_t count_ = 0;
    std::array<UTL::CVariant, kMaxValues> values_;
};

class CRoFieldNos {
public:
    /// Stands for a number that the list lacks.
    static constexpr std::int32_t kNoField = -1;

    CRoFieldNos() = default;
    explicit CRoFieldNos(std::int32_t fieldNo) { *this << fieldNo; }
    /// Empty when `numbers` is null.
    CRoFieldNos(const std::int32_t* numbers, std::int32_t count);

    CRoFieldNos& operator<<(std::int32_t fieldNo);

    std::int32_t GetCount() const { return count_; }
    /// kNoField outside the list.
    std::int32_t GetAt(std::int32_t index) const;
    /// The host reads as many numbers as the key has values, so there are always those of a full key: the ones past
    /// the list's end are kNoField, which the host refuses.
    const std::int32_t* GetNumbers() const { return numbers_.data(); }

private:
    std::int32_t count_ = 0;
    std::vector<std::int32_t> numbers_ = std::vector<std::int32_t>(CRoKey::kMaxValues, kNoField);
};

}  // namespace AW
