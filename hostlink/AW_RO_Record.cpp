#include "hostlink/AW_RO_Record.h"

#include "BTL/streams/BTL_STRM_AStream.h"
#include "hostlink/AW_RO_ObjectDef.h"
#include "hostlink/_AW_LinkSupport.h"
#include "platform/rtl/Exceptions.h"

namespace AW {
namespace {

std::uint64_t freedCount = 0;

const bool offered = [] {
    JV::Export(Entry::RoObject::DelObject, [](ARoObject* object) {
        if (object) {
            ++freedCount;
            object->ForgetHandle();
            delete object;
        }
    });
    ExportNewObject(Entry::RoRecord::NewObject);
    ExportNewObject(Entry::RoContainer::NewObject);
    RegisterClass<CRoRecord>();
    return RegisterClass<CRoContainer>();
}();

}  // namespace

std::uint64_t ARoObject::GetFreedCount() {
    return freedCount;
}

ARoObject::~ARoObject() {
    Release<Host::RoObject::DelLink>();
}

void ARoObject::WriteKey(BTL::COutStream& stream) const {
    RequireObjectDef().WriteName(stream);
    stream << " : {Key : ";
    GetPrimaryKey().Write(stream);
    stream << "}";
}

void ARoObject::WriteFields(BTL::COutStream& stream) const {
    CRoObjectDef& definition = RequireObjectDef();
    definition.WriteName(stream);
    stream << " : {";
    for (std::int32_t i = 0; i < definition.FieldCount; ++i) {
        if (i > 0) {
            stream << ",";
        }
        const CRoFieldDef* field = definition.GetFieldDef(i);
        if (field->TypeCode < kFirstBulkType || field->TypeCode > kLastBulkType) {
            stream << UnicodeString(field->Name) << ":";
            UTL::CVariant(GetVariant(i)).WriteTo(stream);
        }
    }
    stream << "}\r\n";
}

UnicodeString ARoObject::ToString() const {
    UnicodeString text = u"Type" + GetTypeName();
    for (std::int32_t i = 0, count = GetFieldCount(); i < count; ++i) {
        text += u", " + GetFieldName(i) + u"=" + (IsNull(i) ? u" NULL" : GetString(i));
    }
    return text;
}

bool ARoObject::Save(bool flag) {
    return Call<Host::RoObject::Save>(flag);
}

CRoObjectDef* ARoObject::GetObjectDef() const {
    return Call<Host::RoObject::GetObjectDef>();
}

CRoObjectDef& ARoObject::RequireObjectDef() const {
    CRoObjectDef* definition = GetObjectDef();
    if (!definition) {
        throw Exception(u"The host gives no definition for a record.");
    }
    return *definition;
}

UnicodeString ARoObject::GetTypeName() const {
    return Call<Host::RoObject::GetTypeName>();
}

std::int32_t ARoObject::GetFieldCount() const {
    return Call<Host::RoObject::GetFieldCount>();
}

std::int32_t ARoObject::GetFieldNo(const UnicodeString& name) const {
    return RequireObjectDef().GetFieldNo(name);
}

UnicodeString ARoObject::GetFieldName(std::int32_t fieldNo) const {
    return Call<Host::RoObject::GetFieldName>(fieldNo);
}

bool ARoObject::IsNull(std::int32_t fieldNo) const {
    return Call<Host::RoObject::IsNull>(fieldNo);
}

Variant ARoObject::GetVariant(std::int32_t fieldNo) const {
    return Call<Host::RoObject::GetVariant>(fieldNo);
}

UnicodeString ARoObject::GetString(std::int32_t fieldNo) const {
    return Call<Host::RoObject::GetString>(fieldNo);
}

AnsiString ARoObject::GetAString(std::int32_t fieldNo) const {
    return Call<Host::RoObject::GetAString>(fieldNo);
}

std::int32_t ARoObject::GetInteger(std::int32_t fieldNo) const {
    return Call<Host::RoObject::GetInteger>(fieldNo);
}

std::int64_t ARoObject::GetInt64(std::int32_t fieldNo) const {
    return Call<Host::RoObject::GetInt64>(fieldNo);
}

TDateTime ARoObject::GetDateTime(std::int32_t fieldNo) const {
    return IsNull(fieldNo) ? 0.0 : Call<Host::RoObject::GetDateTime>(fieldNo, 0);
}

void ARoObject::Clear(std::int32_t fieldNo) {
    Call<Host::RoObject::Clear>(fieldNo);
}

void ARoObject::SetString(std::int32_t fieldNo, const UnicodeString& text) {
    Call<Host::RoObject::SetString>(fieldNo, text);
}

void ARoObject::SetAString(std::int32_t fieldNo, const AnsiString& text) {
    Call<Host::RoObject::SetAString>(fieldNo, text);
}

void ARoObject::SetAMemo(std::int32_t fieldNo, const AnsiString& text) {
    Call<Host::RoObject::SetAMemo>(fieldNo, text);
}

void ARoObject::SetBoolean(std::int32_t fieldNo, bool value) {
    Call<Host::RoObject::SetBoolean>(fieldNo, value);
}

void ARoObject::SetInteger(std::int32_t fieldNo, std::int32_t value) {
    Call<Host::RoObject::SetInteger>(fieldNo, value);
}

void ARoObject::SetInt64(std::int32_t fieldNo, std::int64_t value) {
    Call<Host::RoObject::SetInt64>(fieldNo, value);
}

void ARoObject::SetFloat(std::int32_t fieldNo, double value) {
    Call<Host::RoObject::SetFloat>(fieldNo, value);
}

void ARoObject::SetDateTime(std::int32_t fieldNo, TDateTime value) {
    if (value == 0.0) {
        Clear(fieldNo);
    } else {
        Call<Host::RoObject::SetDateTime>(fieldNo, value);
    }
}

CRoKey ARoObject::MakeKey(const CRoFieldNos& fieldNos) const {
    CRoKey key;
    for (std::int32_t i = 0; i < fieldNos.GetCount(); ++i) {
        key << GetString(fieldNos.GetAt(i));
    }
    return key;
}

CRoKey ARoObject::GetPrimaryKey() const {
    return MakeKey(RequireObjectDef().PrimaryKeyFieldNos);
}

void ARoObject::GetPrimaryKey(CRoKey& key) const {
    key = GetPrimaryKey();
}

CRoKey ARoObject::GetSecondaryKey() const {
    return MakeKey(RequireObjectDef().SecondaryKeyFieldNos);
}

CRoRecord::CRoRecord(THandle handle, ELinkMode mode) {
    Link<Host::RoRecord::NewLink>(handle, mode, this);
}

void CRoRecord::WriteKey(BTL::COutStream& stream) const {
    RequireObjectDef().WriteName(stream);
    stream << " : {PK : ";
    GetPrimaryKey().Write(stream);
    if (const CRoKey secondary = GetSecondaryKey(); secondary.GetCount() > 0) {
        stream << ", SK : ";
        secondary.Write(stream);
    }
    stream << "}";
}

ARoObject* CRoRecord::GetObject(std::int32_t referenceNo) const {
    return Call<Host::RoRecord::GetObject>(referenceNo);
}

void CRoRecord::SetObject(std::int32_t referenceNo, const ARoObject* record) {
    Call<Host::RoRecord::SetObject>(referenceNo, HandleOf(record));
}

CRoContainer::CRoContainer(THandle handle, ELinkMode mode) {
    Link<Host::RoContainer::NewLink>(handle, mode, this);
}

void CRoContainer::WriteFields(BTL::COutStream& stream) const {
    RequireObjectDef().WriteName(stream);
    stream << " : {Key : ";
    GetPrimaryKey().Write(stream);
    stream << ",Items : [";
    for (std::int32_t i = 0, count = GetCount(); i < count; ++i) {
        if (i > 0) {
            stream << ",";
        }
        if (const ARoObject* item = GetItem(i)) {
            item->GetPrimaryKey().Write(stream);
        } else {
            stream << "NULL";
        }
    }
    stream << "]}\r\n";
}

std::int32_t CRoContainer::GetCount() const {
    return Call<Host::RoContainer::GetCount>();
}

ARoObject* CRoContainer::GetItem(std::int32_t index) const {
    return Call<Host::RoContainer::GetItem>(index);
}

void CRoContainer::AddItem(const ARoObject* item) {
    Call<Host::RoContainer::AddItem>(HandleOf(item));
}

}  // namespace AW
