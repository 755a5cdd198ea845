#include "BTL/core/UTL_CVariantImp.h"

#include <algorithm>
#include <array>

#include "BTL/core/BTL_DateTimeUtilities.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/core/UTL_CVariants.h"
#include "BTL/core/UTL_STR_SimpleString.h"
#include "BTL/streams/BTL_STRM_AStream.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "platform/rtl/SysUtils.h"

namespace UTL {
namespace {

using Data = UVariantData;
using Kind = EVariantDataType;

template <class Result, class Value>
bool Give(Result& result, const Value& value) {
    result = static_cast<Result>(value);
    return true;
}

/// A type whose value is the number in one member of the data.
template <Kind kType, class Number, Number Data::*kValue>
class GNumberImp : public AVariantImp {
public:
    constexpr GNumberImp() : AVariantImp(kType) {}

    bool ToBool(const Data& data, bool& result) const override { return Give(result, data.*kValue); }
    bool ToInt(const Data& data, std::int32_t& result) const override {
        std::int64_t wide = 0;
        return ToInt64(data, wide) && Give(result, wide);
    }
    bool ToInt64(const Data& data, std::int64_t& result) const override {
        if constexpr (std::floating_point<Number>) {
            constexpr double kLimit = 0x1p63;
            if (!(data.*kValue >= -kLimit && data.*kValue < kLimit)) {
                return false;
            }
        }
        return Give(result, data.*kValue);
    }
    bool ToDouble(const Data& data, double& result) const override { return Give(result, data.*kValue); }
    bool ToDateTime(const Data& data, TDateTime& result) const override {
        return Give(result, static_cast<double>(data.*kValue));
    }
    bool ToWStr(const Data& data, UnicodeString& result) const override {
        if constexpr (std::floating_point<Number>) {
            return Give(result, FloatToStr(data.*kValue));
        } else {
            return Give(result, IntToStr(data.*kValue));
        }
    }

    Variant ToVariant(const Data& data) const override { return data.*kValue; }
    void WriteTo(const Data& data, BTL::COutStream& stream) const override { stream << +(data.*kValue); }
};

using CVariantImp_Int = GNumberImp<Kind::Int, std::int32_t, &Data::Int>;
using CVariantImp_Int64 = GNumberImp<Kind::Int64, std::int64_t, &Data::Int64>;
using CVariantImp_Double = GNumberImp<Kind::Double, double, &Data::Double>;

class CVariantImp_Bool : public GNumberImp<Kind::Bool, bool, &Data::Bool> {
public:
    bool ToDateTime(const Data&, TDateTime&) const override { return false; }
};

class CVariantImp_DateTime : public GNumberImp<Kind::DateTime, double, &Data::DateTime> {
public:
    bool ToWStr(const Data& data, UnicodeString& result) const override {
        return Give(result, DateTimeToStr(data.DateTime));
    }
    Variant ToVariant(const Data& data) const override { return TDateTime(data.DateTime); }
    void WriteTo(const Data& data, BTL::COutStream& stream) const override { stream << DateTimeToStr(data.DateTime); }
};

class CVariantImp_Null : public AVariantImp {
public:
    constexpr CVariantImp_Null() : AVariantImp(Kind::Null) {}

    bool ToBool(const Data&, bool& result) const override { return Give(result, false); }
    bool ToInt(const Data&, std::int32_t& result) const override { return Give(result, 0); }
    bool ToInt64(const Data&, std::int64_t& result) const override { return Give(result, 0); }
    bool ToDouble(const Data&, double& result) const override { return Give(result, 0.0); }
    bool ToDateTime(const Data&, TDateTime& result) const override { return Give(result, 0.0); }
    bool ToWStr(const Data&, UnicodeString& result) const override { return Give(result, u""); }

    Variant ToVariant(const Data&) const override { return Null(); }
    void WriteTo(const Data&, BTL::COutStream& stream) const override { stream << "NULL"; }
};

template <Kind kType, class Char, GVariantText<Char> Data::*kValue>
class GTextImp : public AVariantImp {
public:
    constexpr GTextImp() : AVariantImp(kType) {}

    void Assign(Data& target, const Data& source) const override {
        const auto [chars, length] = source.*kValue;
        target.*kValue = GVariantText<Char>::Copy(chars, length);
    }
    void Clear(Data& data) const override { delete[](data.*kValue).Chars; }

    bool ToBool(const Data& data, bool& result) const override {
        const UnicodeString text = Text(data);
        return (text == u"0" || text == u"1") && Give(result, text == u"1");
    }
    bool ToInt(const Data& data, std::int32_t& result) const override { return BTL::ToInt(Text(data), result); }
    bool ToInt64(const Data& data, std::int64_t& result) const override { return BTL::StrToInt64(Text(data), result); }
    bool ToDouble(const Data& data, double& result) const override { return BTL::ToDouble(Text(data), result); }
    bool ToDateTime(const Data& data, TDateTime& result) const override {
        return BTL::TryReadDateTime(Text(data), result);
    }
    bool ToWStr(const Data& data, UnicodeString& result) const override { return Give(result, Text(data)); }

    Variant ToVariant(const Data& data) const override { return Text(data); }
    void WriteTo(const Data& data, BTL::COutStream& stream) const override { stream << "\"" << Text(data) << "\""; }

private:
    static TBasicString<Char> Text(const Data& data) {
        const auto [chars, length] = data.*kValue;
        return chars ? TBasicString<Char>(chars, length) : TBasicString<Char>();
    }
};

using CVariantImp_AString = GTextImp<Kind::AString, char, &Data::AString>;
using CVariantImp_WString = GTextImp<Kind::WString, char16_t, &Data::WString>;

class CVariantImp_Variants : public AVariantImp {
public:
    constexpr CVariantImp_Variants() : AVariantImp(Kind::Variants) {}

    void Assign(Data& target, const Data& source) const override { target.Variants = new CVariants(*source.Variants); }
    void Clear(Data& data) const override { delete data.Variants; }

    int GetCount(const Data& data) const override { return data.Variants->GetCount(); }
    const CVariant& GetItem(const Data& data, int index) const override { return Item(data, index, kGetItemLine); }
    void SetItem(Data& data, int index, const CVariant& item) const override { Item(data, index, kSetItemLine) = item; }

    bool ToBool(const Data& data, bool& result) const override { return FromOnlyItem(data, result); }
    bool ToInt(const Data& data, std::int32_t& result) const override { return FromOnlyItem(data, result); }
    bool ToInt64(const Data& data, std::int64_t& result) const override { return FromOnlyItem(data, result); }
    bool ToDouble(const Data& data, double& result) const override { return FromOnlyItem(data, result); }
    bool ToWStr(const Data& data, UnicodeString& result) const override { return FromOnlyItem(data, result); }

    Variant ToVariant(const Data& data) const override { return data.Variants->ToVariant(); }
    void WriteTo(const Data& data, BTL::COutStream& stream) const override {
        stream << "[";
        data.Variants->WriteTo(stream);
        stream << "]";
    }

private:
    enum CheckLine { kGetItemLine = 723, kSetItemLine = 730 };

    CVariant& Item(const Data& data, int index, CheckLine line) const {
        const bool exists = Verify(index >= 0 && index < GetCount(data), "UTL_CVariant", line);
        return exists ? (*data.Variants)[index] : DiscardedItem<CVariant>();
    }

    template <class Result>
    static bool FromOnlyItem(const Data& data, Result& result) {
        return data.Variants->size() == 1 && data.Variants->front().ToValue(result);
    }
};

// Constants without a destructor, so that static values can use them at any time of loading and unloading.
template <class Imp>
constexpr Imp kImp;

/// In the order of EVariantDataType.
using CVariantImps = std::array<const AVariantImp*, static_cast<int>(Kind::Variants) + 1>;
constexpr CVariantImps kVariantImps = {
    &kImp<CVariantImp_Null>,    &kImp<CVariantImp_Bool>,    &kImp<CVariantImp_Int>,
    &kImp<CVariantImp_Int64>,   &kImp<CVariantImp_Double>,  &kImp<CVariantImp_DateTime>,
    &kImp<CVariantImp_AString>, &kImp<CVariantImp_WString>, &kImp<CVariantImp_Variants>,
};

}  // namespace

const CVariant& AVariantImp::GetItem(const UVariantData&, int) const {
    throw EVariantError(u"Invalid AVariantImp::GetItem call");
}

void AVariantImp::SetItem(UVariantData&, int, const CVariant&) const {
    throw EVariantError(u"Invalid AVariantImp::SetItem call");
}

bool AVariantImp::ToAStr(const UVariantData& data, AnsiString& result) const {
    UnicodeString text;
    return ToWStr(data, text) && Give(result, text);
}

bool AVariantImp::ToSStr(const UVariantData& data, CSimpleString& result) const {
    UnicodeString text;
    return ToWStr(data, text) && Give(result, text);
}

const AVariantImp* CVariant::GetImp(EVariantDataType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= kVariantImps.size()) {
        throw EVariantError(u"Variant conversion error");
    }
    return kVariantImps[index];
}

}  // namespace UTL
