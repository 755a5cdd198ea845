// Records, lists and their definitions. A field is read and written as the type that it has, and as no other;
// but any field can be read as text.

#include "hostlink/boundary/RecordBlocks.h"
#include "platform/rtl/SysUtils.h"
#include "standins/host/Functions.h"

namespace host {
namespace {

using AW::THandle;
using std::int32_t;
using std::int64_t;
using enum ColumnType;

/// Null for a field number that the class leaves unused.
const Column* FindColumn(const RecordClass& type, int32_t field) {
    const bool unused = field >= 0 && field < type.FieldCount() && type.slots[field] < 0;
    return unused ? nullptr : &type.columns[type.SlotOf(field)];
}

[[noreturn]] void RefuseType(const RecordClass& type, int slot) {
    ReportMisuse(type.name + u"." + type.columns[slot].name + u" was used as a value of another type.");
}

int TypedSlot(const RecordClass& type, int32_t field, ColumnType wanted) {
    const int slot = type.SlotOf(field);
    if (type.columns[slot].type != wanted) {
        RefuseType(type, slot);
    }
    return slot;
}

/// Null reads as T().
template <class T>
T Read(THandle handle, int32_t field, ColumnType wanted) {
    const auto& object = GetBound<RoObject>(handle);
    const int slot = TypedSlot(*object.type, field, wanted);
    const TFieldValue& value = object.values[slot];
    if (std::holds_alternative<std::monostate>(value)) {
        return T();
    }
    if (!std::holds_alternative<T>(value)) {
        throw EDatabaseError(object.type->name + u"." + object.type->columns[slot].name + u" holds a damaged value.");
    }
    return std::get<T>(value);
}

template <class T>
void Write(THandle handle, int32_t field, ColumnType type, T&& value) {
    auto& record = GetBound<Record>(handle);
    Host::Get().records.Set(record, TypedSlot(*record.type, field, type), std::forward<T>(value));
}

double GetDateTime(THandle handle, int32_t field, int32_t /*option*/) {
    const auto text = Read<UnicodeString>(handle, field, Date);
    return text.IsEmpty() ? TDateTime() : platform::ParseStoredDate(text);
}

bool IsNull(THandle handle, int32_t field) {
    const auto& object = GetBound<RoObject>(handle);
    return !FindColumn(*object.type, field) ||
           std::holds_alternative<std::monostate>(object.values[object.type->SlotOf(field)]);
}

Variant GetVariant(THandle handle, int32_t field) {
    if (IsNull(handle, field)) {
        return Null();
    }
    switch (const ColumnType type = FindColumn(*GetBound<RoObject>(handle).type, field)->type) {
        case Integer: return Read<int64_t>(handle, field, type);
        case Boolean: return Read<int64_t>(handle, field, type) != 0;
        case Real: return Read<double>(handle, field, type);
        case Date: return TDateTime(GetDateTime(handle, field, 0));
        default: return Read<UnicodeString>(handle, field, type);
    }
}

UnicodeString GetString(THandle handle, int32_t field) {
    return VarToStr(GetVariant(handle, field));
}

const char16_t* FieldName(const RecordClass& type, int32_t field) {
    const Column* column = FindColumn(type, field);
    return column ? column->name.c_str() : u"UNUSED";
}

bool Save(THandle handle, bool /*flag*/) {
    Host& host = Host::Get();
    auto& object = GetBound<RoObject>(handle);
    const bool isList = typeid(object) == typeid(List);
    const bool saved = host.records.Save(isList ? *static_cast<List&>(object).parent : static_cast<Record&>(object));
    host.lastError = saved ? u"" : u"The record has been deleted in the meantime.";
    return saved;
}

void OfferFields(FunctionTable& table) {
    namespace F = AW::Host::RoObject;
    table.Offer(F::IsNull, IsNull);
    table.Offer(F::GetVariant, GetVariant);
    table.Offer(F::GetString, GetString);
    table.Offer(F::GetAString, [](THandle handle, int32_t field) { return AnsiString(GetString(handle, field)); });
    table.Offer(F::GetInteger, [](THandle handle, int32_t field) {
        return static_cast<int32_t>(Read<int64_t>(handle, field, Integer));
    });
    table.Offer(F::GetInt64, [](THandle handle, int32_t field) { return Read<int64_t>(handle, field, Integer); });
    table.Offer(F::GetDateTime, GetDateTime);

    table.Offer(F::Clear, [](THandle handle, int32_t field) {
        auto& record = GetBound<Record>(handle);
        Host::Get().records.Set(record, record.type->SlotOf(field), TFieldValue());
    });
    table.Offer(F::SetString,
                [](THandle handle, int32_t field, const UnicodeString& text) { Write(handle, field, Text, text); });
    table.Offer(F::SetAString, [](THandle handle, int32_t field, const AnsiString& text) {
        Write(handle, field, Text, UnicodeString(text));
    });
    table.Offer(F::SetAMemo, [](THandle handle, int32_t field, const AnsiString& text) {
        Write(handle, field, Memo, UnicodeString(text));
    });
    table.Offer(F::SetBoolean,
                [](THandle handle, int32_t field, bool value) { Write(handle, field, Boolean, int64_t{value}); });
    table.Offer(F::SetInteger,
                [](THandle handle, int32_t field, int32_t value) { Write(handle, field, Integer, int64_t{value}); });
    table.Offer(F::SetInt64,
                [](THandle handle, int32_t field, int64_t value) { Write(handle, field, Integer, value); });
    table.Offer(F::SetFloat, [](THandle handle, int32_t field, double value) { Write(handle, field, Real, value); });
    table.Offer(F::SetDateTime, [](THandle handle, int32_t field, double value) {
        const TDateTimeParts parts = DecodeDateTime(value);
        if (parts.year == 0) {
            throw EDatabaseError(u"The date lies outside the years 1 to 9999.");
        }
        Write(handle, field, Date, platform::ToFieldValue(parts));
    });
}

void OfferObjects(FunctionTable& table) {
    namespace F = AW::Host::RoObject;
    table.Offer(F::DelLink, [](THandle handle) {
        if (Get<RoObject>(handle).type) {
            ReportMisuse(u"A record that the host owns was deleted.");
        }
        Host::Get().objects.Remove(handle);
    });
    table.Offer(F::Save, Save);
    table.Offer(F::GetObjectDef, [](THandle handle) {
        return Host::Get().records.DefinitionOf(*GetBound<RoObject>(handle).type).Wrapper<AW::CRoObjectDef>();
    });
    table.Offer(F::GetTypeName, [](THandle handle) { return GetBound<RoObject>(handle).type->name; });
    table.Offer(F::GetFieldCount, [](THandle handle) { return GetBound<RoObject>(handle).type->FieldCount(); });
    table.Offer(F::GetFieldName, [](THandle handle, int32_t field) {
        return UnicodeString(FieldName(*GetBound<RoObject>(handle).type, field));
    });

    namespace R = AW::Host::RoRecord;
    table.Offer(R::NewLink,
                [](THandle context, void* wrapper) { return HostOf(context).records.Link<Record>(wrapper).handle; });
    table.Offer(R::GetObject, [](THandle handle, int32_t number) {
        auto& record = GetBound<Record>(handle);
        const RoObject* target = Host::Get().records.Follow(record, record.type->ReferenceOf(number));
        return target ? target->Wrapper<AW::ARoObject>() : nullptr;
    });
    table.Offer(R::SetObject, [](THandle handle, int32_t number, THandle target) {
        auto& record = GetBound<Record>(handle);
        Host::Get().records.Refer(record, record.type->ReferenceOf(number),
                                  target ? &GetBound<Record>(target) : nullptr);
    });

    namespace L = AW::Host::RoContainer;
    table.Offer(L::NewLink,
                [](THandle context, void* wrapper) { return HostOf(context).records.Link<List>(wrapper).handle; });
    table.Offer(L::GetCount, [](THandle list) { return static_cast<int32_t>(GetBound<List>(list).items.size()); });
    table.Offer(L::GetItem, [](THandle list, int32_t index) {
        const auto& items = GetBound<List>(list).items;
        return index >= 0 && index < std::ssize(items) ? items[index]->Wrapper<AW::ARoObject>() : nullptr;
    });
    table.Offer(L::AddItem, [](THandle list, THandle item) {
        Host::Get().records.Append(GetBound<List>(list), GetBound<Record>(item));
    });
}

void Describe(THandle definition, JV::CRoObjectDefInit* block) {
    const RecordClass& type = *GetBound<Definition>(definition).type;
    block->Kind = type.items ? AW::kKindList : AW::kKindRecord;
    block->Name = type.name.c_str();
    block->FieldCount = type.FieldCount();
    block->IndexCount = static_cast<int32_t>(type.indexes.size());
    block->PrimaryKey = {1, {0}};
    block->References.Numbers.fill(-1);
    for (const Reference& reference : type.references) {
        block->References.Numbers.at(reference.number) = reference.target;
        block->References.Count = std::max(block->References.Count, reference.number + 1);
    }
}

void OfferDefinitions(FunctionTable& table) {
    namespace F = AW::Host::RoObjectDef;
    table.OfferNewLink<Definition>(F::NewLink);
    table.Offer(F::DelLink, [](THandle handle) {
        if (Get<Definition>(handle).type) {
            ReportMisuse(u"A definition that the host owns was deleted.");
        }
        Host::Get().objects.Remove(handle);
    });
    table.Offer(F::Init, Describe);
    table.Offer(F::GetFieldNo, [](THandle definition, const UnicodeString& name) {
        const RecordClass& type = *GetBound<Definition>(definition).type;
        return type.columns[type.SlotOf(name)].field;
    });
    table.Offer(F::GetFieldDef, [](THandle definition, int32_t field, AW::CRoFieldDef* block) {
        const RecordClass& type = *GetBound<Definition>(definition).type;
        const Column* column = FindColumn(type, field);
        block->Name = FieldName(type, field);
        block->TypeCode = column ? static_cast<int32_t>(column->type) : 0;
    });
}

}  // namespace

void OfferRecords(FunctionTable& table) {
    OfferObjects(table);
    OfferFields(table);
    OfferDefinitions(table);
}

}  // namespace host
