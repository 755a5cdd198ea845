#include "hostlink/AW_RO_ObjectDef.h"

#include <algorithm>

#include "BTL/streams/BTL_STRM_AStream.h"
#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

const bool offered = OfferLinkClass(Entry::RoObjectDef::NewObject, Entry::RoObjectDef::DelObject);

template <int Size>
GCountedNumbers<Size> Counted(const GCountedNumbers<Size>& filled) {
    GCountedNumbers<Size> table{std::clamp(filled.Count, 0, Size), filled.Numbers};
    std::fill(table.Numbers.begin() + table.Count, table.Numbers.end(), -1);
    return table;
}

CRoFieldNos KeyFields(const GCountedNumbers<kMaxKeyFields>& key) {
    return {key.Numbers.data(), Counted(key).Count};
}

}  // namespace

CRoObjectDef::CRoObjectDef(THandle handle, ELinkMode mode) {
    Link<Host::RoObjectDef::NewLink>(handle, mode, this);
    Fill();
}

CRoObjectDef::~CRoObjectDef() {
    Release<Host::RoObjectDef::DelLink>();
}

void CRoObjectDef::Fill() {
    JV::CRoObjectDefInit block;
    Call<Host::RoObjectDef::Init>(&block);

    Kind = block.Kind;
    Name = block.Name;
    FieldCount = std::max(block.FieldCount, 0);
    fieldDefs_.resize(FieldCount);
    IndexCount = block.IndexCount;
    PrimaryKeyFieldNos = KeyFields(block.PrimaryKey);
    SecondaryKeyFieldNos = KeyFields(block.SecondaryKey);

    Numbers = {block.Number1, block.Number2, block.Number3};
    Flags = {block.HasThirdTable, block.Flag1, block.Flag2};
    Texts = {block.Text1, block.Text2, block.Text3, block.Text4, block.Text5, block.Text6};
    References = Counted(block.References);
    ReferenceCount = References.Count;
    SecondReferences = Counted<kMaxReferences>({ReferenceCount, block.SecondReferences});
    ThirdTable = Counted<kMaxReferences>({block.HasThirdTable ? block.ThirdTable.Count : 0, block.ThirdTable.Numbers});
    FourthTable = Counted(block.FourthTable);
}

std::int32_t CRoObjectDef::GetFieldNo(const UnicodeString& name) const {
    return Call<Host::RoObjectDef::GetFieldNo>(name);
}

const CRoFieldDef* CRoObjectDef::GetFieldDef(std::int32_t index) {
    CRoFieldDef& field = fieldDefs_.at(index);
    if (!field.Name) {
        Call<Host::RoObjectDef::GetFieldDef>(index, &field);
    }
    return &field;
}

void CRoObjectDef::WriteName(BTL::COutStream& stream) const {
    stream << Name << (Kind == kKindSet ? ".S" : Kind == kKindList ? ".L" : "");
}

}  // namespace AW
