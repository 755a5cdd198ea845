#include "hostlink/AW_RO_Copier.h"

#include "hostlink/AW_RO_Record.h"
#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

const bool offered = [] {
    using JV::Export;
    namespace E = Entry::RoCopier;
    Export(E::DoCopyRecord, [](E::Copier* copier, ARoObject& record, std::int32_t flag) {
        return copier->DoCopyRecord(record, static_cast<std::uint8_t>(flag) != 0);
    });
    Export<&E::Copier::DoAfterCopyRecord>(E::DoAfterCopyRecord);
    Export<&E::Copier::DoCopyFields>(E::DoCopyFields);
    Export<&E::Copier::DoCopyReferences>(E::DoCopyReferences);
    Export<&E::Copier::DoCopyReference>(E::DoCopyReference);
    Export<&E::Copier::BeforeCommit>(E::BeforeCommit);
    return OfferLinkClass(E::NewObject, E::DelObject);
}();

}  // namespace

CRoDbToDbDataCopier::CRoDbToDbDataCopier(THandle handle, ELinkMode mode) {
    Link<Host::RoCopier::NewLink>(handle, mode, this);
}

CRoDbToDbDataCopier::~CRoDbToDbDataCopier() {
    Release<Host::RoCopier::DelLink>();
}

std::int32_t CRoDbToDbDataCopier::DoCopyRecord(ARoObject& record, bool flag) {
    return Call<Host::RoCopier::DoCopyRecord>(record.GetHandle(), flag);
}

std::int32_t CRoDbToDbDataCopier::DoAfterCopyRecord(ARoObject& source, ARoObject* target) {
    return Call<Host::RoCopier::DoAfterCopyRecord>(source.GetHandle(), HandleOf(target));
}

std::int32_t CRoDbToDbDataCopier::DoCopyFields(ARoObject& source, ARoObject& target) {
    return Call<Host::RoCopier::DoCopyFields>(source.GetHandle(), target.GetHandle());
}

std::int32_t CRoDbToDbDataCopier::DoCopyReferences(ARoObject& source, ARoObject& target) {
    return Call<Host::RoCopier::DoCopyReferences>(source.GetHandle(), target.GetHandle());
}

std::int32_t CRoDbToDbDataCopier::DoCopyReference(ARoObject& source, ARoObject& target, std::int32_t value) {
    return Call<Host::RoCopier::DoCopyReference>(source.GetHandle(), target.GetHandle(), value);
}

std::int32_t CRoDbToDbDataCopier::BeforeCommit() {
    return Call<Host::RoCopier::BeforeCommit>();
}

}  // namespace AW
