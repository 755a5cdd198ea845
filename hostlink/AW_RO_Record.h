#pragma once

#include <cstdint>

#include "hostlink/AW_Link.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"

class Variant;

namespace BTL {
class COutStream;
}

namespace AW {

class CRoFieldNos;
class CRoKey;
class CRoObjectDef;

/// A record or a list of records in the host. Every read and write goes to the host's object at once, and reaches
/// the database with `Save`.
///
/// The host owns every object that it hands out, and frees them all when its caches are cleared: keep ids, not
/// pointers, across `CRoDatabase::ClearCaches`.
class ARoObject : public ALink {
public:
    virtual ~ARoObject();

    /// How many record objects the host has freed in this process. A pointer to one that the host handed out is good
    /// only while this stays the same.
    static std::uint64_t GetFreedCount();

    virtual void WriteKey(BTL::COutStream& stream) const;
    virtual void WriteFields(BTL::COutStream& stream) const;
    virtual UnicodeString ToString() const;

    /// Gives a new record its id, and saves its child lists too. False when the host refuses.
    bool Save(bool flag = true);

    /// Owned by the host; null when it gives none.
    CRoObjectDef* GetObjectDef() const;
    UnicodeString GetTypeName() const;
    std::int32_t GetFieldCount() const;
    UnicodeString GetFieldName(std::int32_t fieldNo) const;
    /// Asks the host each time. Like the keys and the dumps, it raises when the host gives no definition.
    std::int32_t GetFieldNo(const UnicodeString& name) const;

    bool IsNull(std::int32_t fieldNo) const;
    Variant GetVariant(std::int32_t fieldNo) const;
    UnicodeString GetString(std::int32_t fieldNo) const;
    AnsiString GetAString(std::int32_t fieldNo) const;
    std::int32_t GetInteger(std::int32_t fieldNo) const;
    std::int64_t GetInt64(std::int32_t fieldNo) const;
    /// 0 for a null field.
    TDateTime GetDateTime(std::int32_t fieldNo) const;

    void Clear(std::int32_t fieldNo);
    void SetString(std::int32_t fieldNo, const UnicodeString& text);
    void SetAString(std::int32_t fieldNo, const AnsiString& text);
    void SetAMemo(std::int32_t fieldNo, const AnsiString& text);
    void SetBoolean(std::int32_t fieldNo, bool value);
    void SetInteger(std::int32_t fieldNo, std::int32_t value);
    void SetInt64(std::int32_t fieldNo, std::int64_t value);
    void SetFloat(std::int32_t fieldNo, double value);
    /// 0 clears the field.
    void SetDateTime(std::int32_t fieldNo, TDateTime value);

    /// The values of these fields, as texts.
    CRoKey MakeKey(const CRoFieldNos& fieldNos) const;
    CRoKey GetPrimaryKey() const;
    void GetPrimaryKey(CRoKey& key) const;
    CRoKey GetSecondaryKey() const;

protected:
    ARoObject() = default;

    CRoObjectDef& RequireObjectDef() const;
};

class CRoRecord : public ARoObject {
public:
    explicit CRoRecord(THandle handle = nullptr, ELinkMode mode = ELinkMode::Link);

    void WriteKey(BTL::COutStream& stream) const override;

    /// The record or the child list behind a reference, or null.
    ARoObject* GetObject(std::int32_t referenceNo) const;
    /// Null empties the reference.
    void SetObject(std::int32_t referenceNo, const ARoObject* record);
};

class CRoContainer : public ARoObject {
public:
    explicit CRoContainer(THandle handle = nullptr, ELinkMode mode = ELinkMode::Link);

    void WriteFields(BTL::COutStream& stream) const override;

    std::int32_t GetCount() const;
    /// Counts from 0. May be null.
    ARoObject* GetItem(std::int32_t index) const;
    void AddItem(const ARoObject* item);
};

}  // namespace AW
