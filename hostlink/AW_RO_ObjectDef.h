#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "BTL/core/UTL_SV_GSimpleVector.h"
#include "hostlink/AW_Link.h"
#include "hostlink/AW_RO_Key.h"
#include "hostlink/boundary/RecordBlocks.h"

namespace AW {

/// Only the host knows its layout.
struct CRoReferenceDef;

// Lists of definitions that another owns.
using CRoFieldDefs = UTL::GSimpleVector<const CRoFieldDef*>;
using CRoReferenceDefs = UTL::GSimpleVector<const CRoReferenceDef*>;

/// The add-in's copy of the host's definition of one record class, taken at construction. A count that exceeds its
/// array is cut to it.
class CRoObjectDef : public ALink {
public:
    CRoObjectDef(THandle handle, ELinkMode mode);
    ~CRoObjectDef();

    std::int32_t GetFieldNo(const UnicodeString& name) const;
    /// Asks the host until it has given the field a name. Raises for an index outside the fields.
    const CRoFieldDef* GetFieldDef(std::int32_t index);
    /// The name, with ".S" for a set and ".L" for a list.
    void WriteName(BTL::COutStream& stream) const;

    std::int32_t Kind = 0;
    UnicodeString Name;
    std::int32_t FieldCount = 0;
    std::int32_t IndexCount = 0;
    CRoFieldNos PrimaryKeyFieldNos;
    CRoFieldNos SecondaryKeyFieldNos;

    // Only the host knows what these mean. The tables read -1 from their count on.
    std::array<std::int32_t, 3> Numbers{};
    std::array<bool, 3> Flags{};
    std::array<UnicodeString, 6> Texts;
    std::int32_t ReferenceCount = 0;
    GCountedNumbers<kMaxReferences> References;
    GCountedNumbers<kMaxReferences> SecondReferences;
    GCountedNumbers<kMaxReferences> ThirdTable;
    GCountedNumbers<kMaxFourthTableEntries> FourthTable;

private:
    void Fill();

    std::vector<CRoFieldDef> fieldDefs_;
};

}  // namespace AW
