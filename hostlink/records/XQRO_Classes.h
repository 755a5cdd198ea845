#pragma once

#include <cstdint>

#include "hostlink/AW_RO_Record.h"
#include "hostlink/records/XQRO_Ref.h"

/// One class for each table and each child list of the host's schema, made from the rows of XQRO_Catalogue.inc.
/// Reach their accessors through a `GRef`.
namespace XQRO {

/// The host's class ids: `kAwCDevice`, which is also `AwCDevice::kClassId`.
enum EClass : std::int32_t {
#define XQRO_BASE(...)
#define XQRO_CLASS(id, Name, ...) k##Name = id,
#include "hostlink/records/XQRO_Catalogue.inc"
};

#define XQRO_BASE(...)
#define XQRO_CLASS(id, Name, ...) class Name;
#include "hostlink/records/XQRO_Catalogue.inc"

/// The field number of one column, looked up by name on first use. Classes derived from one base share it, which
/// rests on the host giving a base's columns the same numbers in all of them.
class CColumn {
public:
    constexpr explicit CColumn(const char16_t* name) : name_(name) {}

    std::int32_t GetFieldNo(const AW::ARoObject& record) {
        if (!known_) {
            fieldNo_ = record.GetFieldNo(name_);
            known_ = true;
        }
        return fieldNo_;
    }

private:
    const char16_t* name_;
    std::int32_t fieldNo_ = 0;
    bool known_ = false;
};

/// The type of a column, under the name that the typed operations of `AW::ARoObject` give it.
namespace Column {
using Int64 = std::int64_t;
using Integer = std::int32_t;
using Boolean = bool;
using AString = AnsiString;
using AMemo = AnsiString;
using DateTime = TDateTime;
}  // namespace Column

// clang-format off
#define XQRO_FIELD_NO(column) [this] { static CColumn cache(u"" column); return cache.GetFieldNo(*this); }()

#define XQRO_GET(Type, name) \
    Column::Type Get_##name() const { return Get##Type(XQRO_FIELD_NO(#name)); }
#define XQRO_SET(Type, name) \
    void Set_##name(const Column::Type& value) { Set##Type(XQRO_FIELD_NO(#name), value); }

// A run is a number of consecutive columns; index 0 is the one with the given suffix.
#define XQRO_GET_RUN(Type, name, suffix) \
    Column::Type Get_##name(std::int32_t index) const { return Get##Type(XQRO_FIELD_NO(#name suffix) + index); }
#define XQRO_SET_RUN(Type, name, suffix) \
    void Set_##name(std::int32_t index, const Column::Type& value) { \
        Set##Type(XQRO_FIELD_NO(#name suffix) + index, value); \
    }

#define XQRO_GET_REF(no, Target) GRef<Target> GetRef##no() const { return GetObject(no); }
#define XQRO_SET_REF(no, Target) void SetRef##no(GRef<Target> record) { SetObject(no, record); }
#define XQRO_GET_LIST(no, Target) GRef<Target> GetList##no() const { return GetObject(no); }
#define XQRO_GET_ITEM(Target) GRef<Target> GetItem(std::int32_t index) const { return CRoContainer::GetItem(index); }

#define XQRO_BASE(Name, Base, ...) \
    class Name : public Base { \
    public: \
        Name(AW::THandle handle, AW::ELinkMode mode) : Base(handle, mode) {} \
        __VA_ARGS__ \
    };
#define XQRO_CLASS(id, Name, Base, ...) \
    XQRO_BASE(Name, Base, \
        static constexpr EClass kClassId = k##Name; \
        Name() : Name(nullptr, AW::ELinkMode::Link) {} \
        __VA_ARGS__)
// clang-format on
#include "hostlink/records/XQRO_Catalogue.inc"

#undef XQRO_FIELD_NO
#undef XQRO_GET
#undef XQRO_SET
#undef XQRO_GET_RUN
#undef XQRO_SET_RUN
#undef XQRO_GET_REF
#undef XQRO_SET_REF
#undef XQRO_GET_LIST
#undef XQRO_GET_ITEM

}  // namespace XQRO
