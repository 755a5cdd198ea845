#pragma once

#include <cstdint>

#include "BTL/core/UTL_SV_GSimpleVector.h"
#include "hostlink/AW_Link.h"

namespace XQRO {
enum EClass : std::int32_t;
}

namespace AW {

class ARoObject;

/// Record classes, by their priority in a copy.
using CRoPrioritySequence = UTL::GSimpleVector<XQRO::EClass>;

/// The host copies records, and calls each step here so that an add-in can take it over. By default a step goes
/// straight back to the host, and returns what the host answers.
class CRoDbToDbDataCopier : public ALink {
public:
    explicit CRoDbToDbDataCopier(THandle handle = nullptr, ELinkMode mode = ELinkMode::Link);
    virtual ~CRoDbToDbDataCopier();

    virtual std::int32_t DoCopyRecord(ARoObject& record, bool flag);
    /// The target may be null.
    virtual std::int32_t DoAfterCopyRecord(ARoObject& source, ARoObject* target);
    virtual std::int32_t DoCopyFields(ARoObject& source, ARoObject& target);
    virtual std::int32_t DoCopyReferences(ARoObject& source, ARoObject& target);
    virtual std::int32_t DoCopyReference(ARoObject& source, ARoObject& target, std::int32_t value);
    virtual std::int32_t BeforeCommit();
};

}  // namespace AW
