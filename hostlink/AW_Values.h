#pragma once

#include <cstdint>

#include "hostlink/AW_Link.h"
#include "hostlink/boundary/TesterBlocks.h"
#include "platform/rtl/Strings.h"

namespace AW {

/// A host list of numbers: the parameters of a measuring call.
class CValues : public ALink {
public:
    explicit CValues(THandle handle = nullptr, ELinkMode mode = ELinkMode::Link);
    /// A new host list with the same values.
    CValues(const CValues& source);
    ~CValues();

    /// Counts from 0.
    double operator[](std::int32_t index) const;
    std::int32_t GetCount() const;
    void AddLastOf(const CValues& source, std::int32_t count);
    void Clear();
};

struct CResultValue : CResultBlock {
    /// From a tester's text such as ">299" or "0,5". A text that is no number gives the value 0.
    explicit CResultValue(const UnicodeString& text);
    /// From a verdict: 1 for passed, 0 for failed.
    explicit CResultValue(std::uint8_t value) { Value = value; }
};

/// The host's list of the results of one measuring call.
class CResults : public ALink {
public:
    explicit CResults(THandle handle = nullptr, ELinkMode mode = ELinkMode::Link);
    ~CResults();

    void Add(const CResultValue& value);
};

class CTransfers : public ALink {
public:
    explicit CTransfers(THandle handle = nullptr, ELinkMode mode = ELinkMode::Link);
    ~CTransfers();
};

class CEvalItems : public ALink {
public:
    explicit CEvalItems(THandle handle = nullptr, ELinkMode mode = ELinkMode::Link);
    ~CEvalItems();
};

}  // namespace AW
