#include "hostlink/AW_RO_Database.h"

#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

constexpr std::int32_t kNoClass = -1;

const bool offered = [] {
    namespace E = Entry::RoDatabase;
    JV::Export(E::GetVersion, [](CRoDatabase*) { return kRecordLayerVersion; });
    JV::Export(E::GetAddInDBDefNo, [](CRoDatabase*) { return kDBDefNo; });
    JV::Export(E::NewRoObject,
               [](CRoDatabase* database, std::int32_t classId) { return HandleOf(database->CreateObject(classId)); });
    return OfferLinkClass(E::NewObject, E::DelObject);
}();

}  // namespace

CRoDatabase::CRoDatabase(THandle handle, ELinkMode mode) {
    Link<Host::RoDatabase::NewLink>(handle, mode, this);
}

CRoDatabase::~CRoDatabase() {
    Release<Host::RoDatabase::DelLink>();
}

void CRoDatabase::StartTransaction() {
    Call<Host::RoDatabase::StartTransaction>();
}

void CRoDatabase::Commit() {
    Call<Host::RoDatabase::Commit>();
}

void CRoDatabase::Rollback() {
    Call<Host::RoDatabase::Rollback>();
}

void CRoDatabase::ClearCaches() {
    Call<Host::RoDatabase::ClearCaches>();
}

UnicodeString CRoDatabase::GenCustNo() {
    return Call<Host::RoDatabase::GenCustNo>();
}

UnicodeString CRoDatabase::GenTestReportNo(std::int64_t deviceId) {
    return Call<Host::RoDatabase::GenTestReportNo>(deviceId);
}

ARoObject* CRoDatabase::CreateRecord(std::int32_t classId) {
    return Call<Host::RoDatabase::CreateRecord>(classId);
}

ARoObject* CRoDatabase::LoadRecord(std::int32_t classId, const CRoKey& key, const CRoFieldNos& fieldNos) {
    if (key.GetCount() != fieldNos.GetCount()) {
        return nullptr;
    }
    return Call<Host::RoDatabase::LoadRecord>(classId, key.GetCount(), key.GetValues(), fieldNos.GetNumbers());
}

TDataSet* CRoDatabase::CreateVirtualQuery(const UnicodeString& keyFieldNames, const UnicodeString& fieldNames,
                                          const UnicodeString& tableName, std::int32_t option) {
    return CreateVirtualQuery(keyFieldNames, fieldNames, tableName, {}, {}, option);
}

TDataSet* CRoDatabase::CreateVirtualQuery(const UnicodeString& keyFieldNames, const UnicodeString& fieldNames,
                                          const UnicodeString& tableName, const UnicodeString& text4,
                                          const UnicodeString& text5, std::int32_t option) {
    return Call<Host::RoDatabase::CreateVirtualQuery>(kNoClass, keyFieldNames, fieldNames, tableName, text4, text5,
                                                      option);
}

void CRoDatabase::RefreshLookupDS(std::int32_t number) {
    Call<Host::RoDatabase::RefreshLookupDS>(number);
}

void CRoDatabase::RefreshJVTable(std::int32_t number) {
    Call<Host::RoDatabase::RefreshJVTable>(number);
}

bool CRoDatabase::HasPrivilege(std::int32_t classId, std::int32_t level) const {
    return Call<Host::RoDatabase::HasPrivilege>(classId, level);
}

void CRoDatabase::InsertSnapshot(std::int64_t reportId) {
    Call<Host::RoDatabase::InsertSnapshot>(reportId);
}

}  // namespace AW
