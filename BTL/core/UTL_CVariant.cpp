#include "BTL/core/UTL_CVariant.h"

#include <algorithm>
#include <utility>

#include "BTL/core/BTL_VARI_Utilities.h"
#include "BTL/core/UTL_CVariantImp.h"
#include "BTL/core/UTL_CVariants.h"
#include "BTL/core/UTL_STR_SimpleString.h"
#include "platform/rtl/Exceptions.h"

namespace UTL {
namespace {

template <class T>
T Converted(const CVariant& value, const char16_t* typeName) {
    T result{};
    if (!value.ToValue(result)) {
        throw EVariantError(UnicodeString(typeName) + u" conversion error");
    }
    return result;
}

template <class Char>
int LengthOf(const Char* text) {
    return text ? static_cast<int>(std::char_traits<Char>::length(text)) : 0;
}

CVariant FromScalar(const Variant& value) {
    switch (value.getTypeCode()) {
        case varEmpty:
        case varNull: return {};
        case varBoolean: return value.toBool();
        case varSmallint:
        case varInteger: return value.toInt();
        case varDecimal:
        case varInt64: return BTL::ToInt64(value);
        case varSingle:
        case varDouble:
        case varCurrency: return value.toDouble();
        case varDate: return value.toDateTime();
        case varOleStr:
        case varString:
        case varUString: return value.toString();
        default: throw EVariantError(u"Unsupported Variant Type.");
    }
}

CVariant FromArray(const Variant& values) {
    CVariant array;
    array.SetItems(values);
    return array;
}

}  // namespace

CVariant::CVariant(const char* text) {
    AssignString(text, LengthOf(text));
}

CVariant::CVariant(const char16_t* text) {
    AssignString(text, LengthOf(text));
}

CVariant::CVariant(const CSimpleString& text) : CVariant(text.c_str()) {}

CVariant::CVariant(const AnsiString& text) {
    AssignString(text.c_str(), text.Length());
}

CVariant::CVariant(const UnicodeString& text) {
    AssignString(text.c_str(), text.Length());
}

CVariant::CVariant(const Variant& value) {
    AssignVariant(value);
}

CVariant::CVariant(const CVariant& other) : type_(other.type_) {
    Imp().Assign(data_, other.data_);
}

CVariant::CVariant(CVariant&& other) noexcept
    : data_(std::exchange(other.data_, {})), type_(std::exchange(other.type_, EVariantDataType::Null)) {}

CVariant& CVariant::operator=(CVariant other) noexcept {
    std::swap(data_, other.data_);
    std::swap(type_, other.type_);
    return *this;
}

void CVariant::AssignString(const char* text, int length) {
    if (text) {
        data_.AString = GVariantText<char>::Copy(text, length);
        type_ = EVariantDataType::AString;
    }
}

void CVariant::AssignString(const char16_t* text, int length) {
    if (text) {
        data_.WString = GVariantText<char16_t>::Copy(text, length);
        type_ = EVariantDataType::WString;
    }
}

void CVariant::AssignVariant(const Variant& value) {
    *this = VarIsArray(value) ? FromArray(value) : FromScalar(value);
}

void CVariant::Clear() {
    Imp().Clear(data_);
    data_ = {};
    type_ = EVariantDataType::Null;
}

void CVariant::ChangeType(EVariantDataType type) {
    if (type == type_) {
        return;
    }
    switch (type) {
        case EVariantDataType::Null: Clear(); break;
        case EVariantDataType::Bool: *this = ToBool(); break;
        case EVariantDataType::Int: *this = ToInt(); break;
        case EVariantDataType::Int64: *this = ToInt64(); break;
        case EVariantDataType::Double: *this = ToDouble(); break;
        case EVariantDataType::DateTime: *this = ToDateTime(); break;
        case EVariantDataType::AString: *this = ToAString(); break;
        case EVariantDataType::WString: *this = ToWString(); break;
        case EVariantDataType::Variants: AddItem(*this); break;
    }
}

bool CVariant::IsDouble() const {
    double number = 0;
    return type_ != EVariantDataType::Variants && ToValue(number);
}

void CVariant::CreateArray() {
    if (type_ != EVariantDataType::Variants) {
        Clear();
        data_.Variants = new CVariants;
        type_ = EVariantDataType::Variants;
    }
}

void CVariant::AddItem(CVariant item) {
    CreateArray();
    data_.Variants->push_back(std::move(item));
}

void CVariant::SetItems(const int* values, int count) {
    CreateArray();
    data_.Variants->SetItems(values, std::max(count, 0));
}

void CVariant::SetItems(const double* values, int count) {
    CreateArray();
    data_.Variants->SetItems(values, std::max(count, 0));
}

void CVariant::SetItems(const Variant& values) {
    CreateArray();
    data_.Variants->SetItems(values);
}

int CVariant::GetCount() const {
    return Imp().GetCount(data_);
}

const CVariant& CVariant::GetItem(int index) const {
    return Imp().GetItem(data_, index);
}

void CVariant::SetItem(int index, const CVariant& item) {
    Imp().SetItem(data_, index, item);
}

bool CVariant::ToValue(bool& result) const {
    return Imp().ToBool(data_, result);
}

bool CVariant::ToValue(std::int32_t& result) const {
    return Imp().ToInt(data_, result);
}

bool CVariant::ToValue(std::int64_t& result) const {
    return Imp().ToInt64(data_, result);
}

bool CVariant::ToValue(double& result) const {
    return Imp().ToDouble(data_, result);
}

bool CVariant::ToValue(TDateTime& result) const {
    return Imp().ToDateTime(data_, result);
}

bool CVariant::ToValue(CSimpleString& result) const {
    return Imp().ToSStr(data_, result);
}

bool CVariant::ToValue(AnsiString& result) const {
    return Imp().ToAStr(data_, result);
}

bool CVariant::ToValue(UnicodeString& result) const {
    return Imp().ToWStr(data_, result);
}

bool CVariant::ToBool() const {
    return Converted<bool>(*this, u"Bool");
}

std::int32_t CVariant::ToInt() const {
    return Converted<std::int32_t>(*this, u"Int");
}

std::int64_t CVariant::ToInt64() const {
    return Converted<std::int64_t>(*this, u"Int64");
}

double CVariant::ToDouble() const {
    return Converted<double>(*this, u"Double");
}

TDateTime CVariant::ToDateTime() const {
    return Converted<TDateTime>(*this, u"TDateTime");
}

AnsiString CVariant::ToAString() const {
    return Converted<AnsiString>(*this, u"AStringT");
}

UnicodeString CVariant::ToWString() const {
    return Converted<UnicodeString>(*this, u"WStringT");
}

UnicodeString CVariant::ToString() const {
    return Converted<UnicodeString>(*this, u"String");
}

Variant CVariant::ToVariant() const {
    return Imp().ToVariant(data_);
}

void CVariant::WriteTo(BTL::COutStream& stream) const {
    Imp().WriteTo(data_, stream);
}

}  // namespace UTL
