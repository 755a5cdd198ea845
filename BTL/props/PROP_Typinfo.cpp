#include "BTL/props/PROP_Typinfo.h"

#include <algorithm>

#include "BTL/core/UTL_Assert.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Types.h"

namespace PROP {
namespace {

constexpr const char* kUnit = "PROP_Typinfo";
constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 15;

UnicodeString ListToText(const TStrings* list) {
    return u'[' + list->getCommaText() + u']';
}

void TextToList(const UnicodeString& text, TStrings* list) {
    const bool enclosed = text.StartsWith(u"[") && text.EndsWith(u"]");
    list->setCommaText(enclosed ? text.SubString(2, text.Length() - 2) : text);
}

bool IsStringList(const TTypeInfo& type) {
    return type.TypeName() == u"TStrings" || type.TypeName() == u"TStringList";
}

TStrings* ListOf(TObject* obj, const TPropInfo* info) {
    return static_cast<TStrings*>(GetObjectProp(obj, info));
}

UnicodeString IntegerToText(const TTypeInfo& type, std::int64_t value) {
    UnicodeString text = IntToStr(value);
    if (type.TypeName() == u"TColor") {
        ColorToIdent(static_cast<TColor>(value), text);
    } else if (type.TypeName() == u"TCursor") {
        CursorToIdent(static_cast<TCursor>(value), text);
    }
    return text;
}

std::int64_t TextToInteger(const TTypeInfo& type, const UnicodeString& text) {
    if (TColor color{}; type.TypeName() == u"TColor" && IdentToColor(text, color)) {
        return color;
    }
    if (TCursor cursor{}; type.TypeName() == u"TCursor" && IdentToCursor(text, cursor)) {
        return cursor;
    }
    return StrToInt(text);
}

}  // namespace

bool HasProp(TObject* obj, const UnicodeString& name) {
    return GetPropInfo(obj, name) != nullptr;
}

const TPropInfo* GetPropInfo(TObject* obj, const UnicodeString& name) {
    return UTL::Verify(obj, kUnit, 27) ? ::GetPropInfo(obj->ClassType(), name) : nullptr;
}

const TTypeInfo* GetPropType(TObject* obj, const UnicodeString& name) {
    const TPropInfo* info = GetPropInfo(obj, name);
    return info ? &info->PropType : nullptr;
}

TTypeKind GetPropTypeKind(TObject* obj, const UnicodeString& name) {
    const TTypeInfo* type = GetPropType(obj, name);
    return type ? type->Kind : tkUnknown;
}

UnicodeString GetPropValueAsString(TObject* obj, const TPropInfo* info, bool names) {
    if (!UTL::Verify(obj, kUnit, 70) || !UTL::Verify(info, kUnit, 71)) {
        return {};
    }
    const TTypeInfo& type = info->PropType;
    switch (type.Kind) {
        case tkInteger: return IntegerToText(type, GetOrdProp(obj, info));
        case tkChar: return AnsiString(static_cast<char>(GetOrdProp(obj, info)));
        case tkEnumeration: return GetEnumName(type, static_cast<int>(GetOrdProp(obj, info)));
        case tkFloat:
            return FloatToStrF(GetFloatProp(obj, info), ffGeneral,
                               type.FloatType == ftSingle ? kSingleDigits : kDoubleDigits, 0);
        case tkLString:
        case tkUString: return GetStrProp(obj, info);
        case tkClass:
            if (IsStringList(type)) {
                const TStrings* list = ListOf(obj, info);
                return list ? ListToText(list) : UnicodeString();
            }
            return names ? type.TypeName() : UnicodeString();
        case tkMethod: return names ? info->Name : u"";
        default: return {};
    }
}

UnicodeString GetPropValueAsString(TObject* obj, const UnicodeString& name, bool names) {
    const TPropInfo* info = UTL::Verify(obj, kUnit, 240) ? GetPropInfo(obj, name) : nullptr;
    return info ? GetPropValueAsString(obj, info, names) : UnicodeString();
}

void SetPropValueFromString(TObject* obj, const TPropInfo* info, const UnicodeString& text) {
    if (!UTL::Verify(obj, kUnit, 152) || !UTL::Verify(info, kUnit, 153)) {
        return;
    }
    const TTypeInfo& type = info->PropType;
    switch (type.Kind) {
        case tkInteger: SetOrdProp(obj, info, TextToInteger(type, text)); break;
        case tkChar: SetOrdProp(obj, info, AnsiString(text)[1]); break;
        case tkEnumeration: SetOrdProp(obj, info, GetEnumValue(type, text)); break;
        case tkFloat: SetFloatProp(obj, info, StrToFloat(text)); break;
        case tkLString:
        case tkUString: SetStrProp(obj, info, text); break;
        case tkClass:
            if (TStrings* list = IsStringList(type) ? ListOf(obj, info) : nullptr) {
                TextToList(text, list);
            }
            break;
        default: break;
    }
}

void SetPropValueFromString(TObject* obj, const UnicodeString& name, const UnicodeString& text) {
    if (const TPropInfo* info = UTL::Verify(obj, kUnit, 258) ? GetPropInfo(obj, name) : nullptr) {
        SetPropValueFromString(obj, info, text);
    }
}

Variant GetPropValueAsVariant(TObject* obj, const TPropInfo* info) {
    if (!UTL::Verify(obj, kUnit, 274) || !UTL::Verify(info, kUnit, 275)) {
        return Null();
    }
    switch (info->PropType.Kind) {
        case tkInteger:
        case tkEnumeration: return static_cast<std::int32_t>(GetOrdProp(obj, info));
        case tkChar: return static_cast<std::int8_t>(GetOrdProp(obj, info));
        case tkFloat: return GetFloatProp(obj, info);
        case tkLString:
        case tkUString: return GetStrProp(obj, info);
        case tkVariant: return GetVariantProp(obj, info);
        default: return Null();
    }
}

Variant GetPropValueAsVariant(TObject* obj, const UnicodeString& name) {
    const TPropInfo* info = UTL::Verify(obj, kUnit, 313) ? GetPropInfo(obj, name) : nullptr;
    return info ? GetPropValueAsVariant(obj, info) : Null();
}

TObject* GetPropObject(TObject* obj, const UnicodeString& name) {
    const TPropInfo* info = GetPropInfo(obj, name);
    return info && info->PropType.Kind == tkClass ? GetObjectProp(obj, info) : nullptr;
}

TObject* GetPropPathObject(TObject* obj, const UnicodeString& path) {
    const int dot = path.Pos(u'.');
    if (dot == 0) {
        return GetPropObject(obj, path);
    }
    TObject* next = GetPropObject(obj, path.SubString(1, dot - 1));
    return next ? GetPropPathObject(next, path.SubString(dot + 1)) : nullptr;
}

TObject* GetPropPathOwner(TObject* obj, const UnicodeString& path, UnicodeString& name) {
    const int dot = path.LastDelimiter(u".");
    TObject* owner = dot == 0 ? obj : GetPropPathObject(obj, path.SubString(1, dot - 1));
    name = path.SubString(dot + 1);
    return owner;
}

UnicodeString GetPropPathValueAsString(TObject* obj, const UnicodeString& path, bool names) {
    UnicodeString name;
    TObject* owner = GetPropPathOwner(obj, path, name);
    return owner ? GetPropValueAsString(owner, name, names) : UnicodeString();
}

void SetPropPathValueFromString(TObject* obj, const UnicodeString& path, const UnicodeString& text) {
    UnicodeString name;
    if (TObject* owner = GetPropPathOwner(obj, path, name)) {
        SetPropValueFromString(owner, name, text);
    }
}

bool GetItemPropValuesAsString(TCollection* coll, const UnicodeString& name, UnicodeString& text) {
    if (!::GetPropInfo(coll->getItemClass(), name)) {
        return false;
    }
    TStringList values;
    for (int i = 0; i < coll->getCount(); ++i) {
        values.Add(GetPropValueAsString(coll->getItem(i), name, false));
    }
    text = ListToText(&values);
    return true;
}

bool SetItemPropValuesFromString(TCollection* coll, const UnicodeString& name, const UnicodeString& text) {
    if (!::GetPropInfo(coll->getItemClass(), name)) {
        return false;
    }
    TStringList values;
    TextToList(text, &values);
    for (int i = 0; i < std::min(values.getCount(), coll->getCount()); ++i) {
        SetPropValueFromString(coll->getItem(i), name, values.getString(i));
    }
    return true;
}

}  // namespace PROP
