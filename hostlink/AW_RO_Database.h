#pragma once

#include <cstdint>

#include "hostlink/AW_Link.h"
#include "hostlink/AW_RO_Key.h"
#include "hostlink/AW_RO_Record.h"
#include "platform/rtl/Strings.h"

class TDataSet;

namespace AW {

/// The host's current database, as records. Whoever starts a transaction ends it; the destructor does not.
/// The host owns the records that this returns (see `ARoObject`).
class CRoDatabase : public ALink {
public:
    explicit CRoDatabase(THandle handle = nullptr, ELinkMode mode = ELinkMode::Link);
    virtual ~CRoDatabase();

    /// The host's way to an add-in object for a class: a new one for the caller, or null when there is no such class.
    virtual ARoObject* CreateObject(std::int32_t /*classId*/) { return nullptr; }

    void StartTransaction();
    void Commit();
    void Rollback();
    /// Lets the host free every record object that it has handed out.
    void ClearCaches();

    UnicodeString GenCustNo();
    UnicodeString GenTestReportNo(std::int64_t deviceId);

    /// A record that exists in the database once it is saved, or null.
    ARoObject* CreateRecord(std::int32_t classId);
    /// The record whose fields equal the key, or null; null as well when key and fields differ in number.
    ARoObject* LoadRecord(std::int32_t classId, const CRoKey& key, const CRoFieldNos& fieldNos);

    /// A data set over columns of a host table, not yet open. The host owns it, and it outlives this object.
    TDataSet* CreateVirtualQuery(const UnicodeString& keyFieldNames, const UnicodeString& fieldNames,
                                 const UnicodeString& tableName, std::int32_t option = 0);
    TDataSet* CreateVirtualQuery(const UnicodeString& keyFieldNames, const UnicodeString& fieldNames,
                                 const UnicodeString& tableName, const UnicodeString& text4, const UnicodeString& text5,
                                 std::int32_t option);

    /// The change notices, for after a commit.
    void RefreshLookupDS(std::int32_t number);
    void RefreshJVTable(std::int32_t number);

    bool HasPrivilege(std::int32_t classId, std::int32_t level) const;
    void InsertSnapshot(std::int64_t reportId);
};

}  // namespace AW
