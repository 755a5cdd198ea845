#pragma once

#include "BTL/core/UTL_CVariant.h"

namespace UTL {

/// What a CVariant of one type does with its data. There is one stateless instance for each type.
class AVariantImp {
public:
    EVariantDataType Type() const { return type_; }

    /// Copies deeply into data that owns nothing.
    virtual void Assign(UVariantData& target, const UVariantData& source) const { target = source; }
    /// Frees what the data owns.
    virtual void Clear(UVariantData&) const {}

    virtual int GetCount(const UVariantData&) const { return 0; }
    /// These throw EVariantError for a type that is no array.
    virtual const CVariant& GetItem(const UVariantData& data, int index) const;
    virtual void SetItem(UVariantData& data, int index, const CVariant& item) const;

    // A conversion that fails returns false and leaves the result alone.
    virtual bool ToBool(const UVariantData& data, bool& result) const = 0;
    virtual bool ToInt(const UVariantData& data, std::int32_t& result) const = 0;
    virtual bool ToInt64(const UVariantData& data, std::int64_t& result) const = 0;
    virtual bool ToDouble(const UVariantData& data, double& result) const = 0;
    virtual bool ToDateTime(const UVariantData&, TDateTime&) const { return false; }
    virtual bool ToWStr(const UVariantData& data, UnicodeString& result) const = 0;
    /// Narrowed from ToWStr, which gives back every 8-bit text as it was.
    bool ToAStr(const UVariantData& data, AnsiString& result) const;
    bool ToSStr(const UVariantData& data, CSimpleString& result) const;

    virtual Variant ToVariant(const UVariantData& data) const = 0;
    virtual void WriteTo(const UVariantData& data, BTL::COutStream& stream) const = 0;

protected:
    explicit constexpr AVariantImp(EVariantDataType type) : type_(type) {}
    ~AVariantImp() = default;

private:
    EVariantDataType type_;
};

}  // namespace UTL
