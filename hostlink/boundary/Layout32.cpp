// Holds the blocks that the host reads in place to the sizes and offsets that they have in a 32-bit host.

#include <cstddef>
#include <type_traits>

#include "hostlink/boundary/LinkBlock.h"
#include "hostlink/boundary/RecordBlocks.h"
#include "hostlink/boundary/TesterBlocks.h"

namespace AW {
namespace {

struct CLayout32 {
    template <class T>
    using Pointer = std::uint32_t;
    template <class T, int Bytes32>
    using Object = std::array<std::uint32_t, Bytes32 / sizeof(std::uint32_t)>;
    using Text = std::uint32_t;
};

using CFuncDscr32 = GFuncElecSafetyDscr<CLayout32, std::type_identity>;

static_assert(sizeof(GLinkBlock<CLayout32>) == 0x28);
static_assert(offsetof(GLinkBlock<CLayout32>, Context) == 0x0C);
static_assert(offsetof(GLinkBlock<CLayout32>, Services) == 0x10);
static_assert(offsetof(GLinkBlock<CLayout32>, Tag) == 0x14);
static_assert(offsetof(GLinkBlock<CLayout32>, Version) == 0x18);
static_assert(offsetof(GLinkBlock<CLayout32>, AddInName) == 0x1C);
static_assert(offsetof(GLinkBlock<CLayout32>, AddIn) == 0x20);
static_assert(offsetof(GLinkBlock<CLayout32>, AddInLookup) == 0x24);

static_assert(sizeof(CRoDefinitionBlock) == 0x2C);
static_assert(offsetof(CRoDefinitionBlock, DBDefNo) == 0x28);

static_assert(sizeof(CAppVersionInfo) == 48);
static_assert(offsetof(CAppVersionInfo, Flags) == 24);
static_assert(offsetof(CAppVersionInfo, UsesTaskKinds) == 36);
static_assert(offsetof(CAppVersionInfo, Extra) == 44);

static_assert(sizeof(CResultBlock) == 32);
static_assert(offsetof(CResultBlock, Precision) == 4);
static_assert(offsetof(CResultBlock, Digits) == 8);
static_assert(offsetof(CResultBlock, Value) == 16);
static_assert(offsetof(CResultBlock, HostData) == 24);

static_assert(sizeof(GTesterInfo<CLayout32>) == 32);
static_assert(offsetof(GTesterInfo<CLayout32>, Type) == 4);
static_assert(offsetof(GTesterInfo<CLayout32>, SerialNo) == 8);
static_assert(offsetof(GTesterInfo<CLayout32>, ExtraText) == 12);
static_assert(offsetof(GTesterInfo<CLayout32>, ExtraValue1) == 16);
static_assert(offsetof(GTesterInfo<CLayout32>, ExtraValue2) == 24);

static_assert(sizeof(GFuncItem<CLayout32>) == 16);
static_assert(offsetof(GFuncItem<CLayout32>, Kind) == 4);
static_assert(offsetof(GFuncItem<CLayout32>, Caption) == 8);
static_assert(offsetof(GFuncItem<CLayout32>, Unit) == 12);

static_assert(sizeof(GParamDscrItem<CLayout32>) == 56);
static_assert(offsetof(GParamDscrItem<CLayout32>, Texts1) == 8);
static_assert(offsetof(GParamDscrItem<CLayout32>, Texts2) == 44);

static_assert(sizeof(CFuncDscr32) == 84);
static_assert(offsetof(CFuncDscr32, Name) == 4);
static_assert(offsetof(CFuncDscr32, Caption) == 8);
static_assert(offsetof(CFuncDscr32, Unit) == 12);
static_assert(offsetof(CFuncDscr32, HostDefaults) == 16);
static_assert(offsetof(CFuncDscr32, Number1) == 44);
static_assert(offsetof(CFuncDscr32, Number2) == 48);
static_assert(offsetof(CFuncDscr32, FuncItems) == 52);
static_assert(offsetof(CFuncDscr32, ParamItems) == 68);

static_assert(sizeof(GFuncDscrTransferBuf<CLayout32>) == 28);
static_assert(offsetof(GFuncDscrTransferBuf<CLayout32>, Name) == 4);
static_assert(offsetof(GFuncDscrTransferBuf<CLayout32>, Caption) == 8);
static_assert(offsetof(GFuncDscrTransferBuf<CLayout32>, FuncItemCount) == 12);
static_assert(offsetof(GFuncDscrTransferBuf<CLayout32>, FuncItems) == 16);
static_assert(offsetof(GFuncDscrTransferBuf<CLayout32>, ParamItemCount) == 20);
static_assert(offsetof(GFuncDscrTransferBuf<CLayout32>, ParamItems) == 24);

static_assert(sizeof(GFuncElecSafety<CLayout32>) == 56);
static_assert(offsetof(GFuncElecSafety<CLayout32>, Name) == 4);
static_assert(offsetof(GFuncElecSafety<CLayout32>, Numbers) == 8);
static_assert(offsetof(GFuncElecSafety<CLayout32>, Texts) == 20);
static_assert(offsetof(GFuncElecSafety<CLayout32>, HostData2) == 28);

static_assert(sizeof(GRoObjectDefInit<CLayout32>) == 0x758);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, HasThirdTable) == 0x08);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, Kind) == 0x14);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, Flag1) == 0x18);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, Name) == 0x20);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, FieldCount) == 0x30);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, PrimaryKey) == 0x38);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, SecondaryKey) == 0x7C);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, Text5) == 0xC0);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, References) == 0xC4);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, ThirdTable) == 0x2C8);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, FourthTable) == 0x4CC);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, Flag2) == 0x550);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, SecondReferences) == 0x554);
static_assert(offsetof(GRoObjectDefInit<CLayout32>, Text6) == 0x754);

static_assert(sizeof(GRoFieldDef<CLayout32>) == 0x48);
static_assert(offsetof(GRoFieldDef<CLayout32>, Name) == 0x08);
static_assert(offsetof(GRoFieldDef<CLayout32>, TypeCode) == 0x1C);
static_assert(offsetof(GRoFieldDef<CLayout32>, HostFlag) == 0x24);
static_assert(offsetof(GRoFieldDef<CLayout32>, HostData4) == 0x28);
static_assert(offsetof(GRoFieldDef<CLayout32>, FlagSets) == 0x30);
static_assert(offsetof(GRoFieldDef<CLayout32>, Value) == 0x38);

}  // namespace
}  // namespace AW
