#pragma once

#include <cstdint>

#include "hostlink/boundary/Types.h"
#include "platform/rtl/Strings.h"

class TDataSet;
class TMenuItem;
class TMetaClass;
class Variant;

namespace UTL {
class CVariant;
}

namespace JV {
struct CRoObjectDefInit;
}

namespace AW {
class AM_Tester;
class ARoObject;
class CRoObjectDef;
struct CAppVersionInfo;
struct CFuncDscrBlock;
struct CFuncDscrTransferBuf;
struct CFuncElecSafety;
struct CResultBlock;
struct CRoFieldDef;
}  // namespace AW

/// The functions that the add-in looks up in the host. The first argument is the handle of the object to act on;
/// for `AddIn` and for every `NewLink` it is the link block's context. Host errors arrive as exceptions.
namespace AW::Host {

using std::int32_t;
using std::int64_t;
using Text = const UnicodeString&;

/// Makes a host object for the add-in's wrapper. The handle is valid until its `DelLink`.
#define AW_NEW_LINK AW_FUNCTION(NewLink, THandle(THandle context, void* wrapper))
#define AW_DEL_LINK AW_FUNCTION(DelLink, void(THandle))

/// The texts stay valid until the next call into the host.
namespace AddIn {
inline constexpr char kClass[] = "CAddIn";
AW_FUNCTION(GetAppVersionInfo, void(THandle, CAppVersionInfo*));
AW_FUNCTION(GetAppTitle, const char16_t*(THandle));
AW_FUNCTION(GetAppVersionNo, const char16_t*(THandle));
AW_FUNCTION(GetTesterName, const char16_t*(THandle));
AW_FUNCTION(GetEmployeeNo, const char16_t*(THandle));
AW_FUNCTION(GetAddInFileName, const char16_t*(THandle));
AW_FUNCTION(GetAddInFileNameWithoutExt, const char16_t*(THandle));
AW_FUNCTION(GetAddInPath, const char16_t*(THandle));
AW_FUNCTION(GetLogPath, const char16_t*(THandle));
AW_FUNCTION(MessageBox2, int32_t(THandle, const char16_t* text, const char16_t* caption, int32_t flags));
AW_FUNCTION(IB_ErrorMessageDlg, int32_t(THandle, const char16_t* text, int32_t code));
AW_FUNCTION(GetLastError, int32_t(THandle));
AW_FUNCTION(GetLastErrorMessage, const char16_t*(THandle));
AW_FUNCTION(GetLastIB_ErrCode, int32_t(THandle));
AW_FUNCTION(RegisterFormClass, void(THandle, const TMetaClass*));
}  // namespace AddIn

namespace Script {
inline constexpr char kClass[] = "CScript";
AW_NEW_LINK;
AW_DEL_LINK;
}  // namespace Script

namespace DatabaseBase {
inline constexpr char kClass[] = "ADatabase";
AW_DEL_LINK;
AW_FUNCTION(StartTransaction, void(THandle));
AW_FUNCTION(GetInTransaction, bool(THandle));
AW_FUNCTION(Rollback, void(THandle));
/// The caller owns the data set.
AW_FUNCTION(CreateQuery, TDataSet*(THandle, Text sql, int32_t option));
}  // namespace DatabaseBase

namespace Database {
inline constexpr char kClass[] = "CDatabase";
AW_NEW_LINK;
}  // namespace Database

namespace List {
inline constexpr char kClass[] = "CLST";
AW_NEW_LINK;
AW_DEL_LINK;
AW_FUNCTION(SetTableDialog, void(THandle, int32_t listNumber));
AW_FUNCTION(ExecuteSelectLST, int64_t(THandle));
}  // namespace List

namespace CustomerList {
inline constexpr char kClass[] = "CLST_Customer";
AW_NEW_LINK;
AW_DEL_LINK;
AW_FUNCTION(ExecuteSelectLST, int64_t(THandle));
}  // namespace CustomerList

namespace MenuItem {
inline constexpr char kClass[] = "CMenuItem";
AW_NEW_LINK;
AW_DEL_LINK;
AW_FUNCTION(InsertIn, void(THandle, int32_t menu, int32_t position));
AW_FUNCTION(Add, void(THandle, THandle child));
AW_FUNCTION(GetMenuItem, TMenuItem*(THandle));
AW_FUNCTION(GetOwner, void*(THandle));
AW_FUNCTION(SetCommand, void(THandle, int32_t));
AW_FUNCTION(SetCaption, void(THandle, const char16_t*));
AW_FUNCTION(SetEnabled, void(THandle, bool));
AW_FUNCTION(GetCommand, int32_t(THandle));
}  // namespace MenuItem

namespace UserRights {
inline constexpr char kClass[] = "CUserRights";
AW_NEW_LINK;
AW_DEL_LINK;
AW_FUNCTION(HasPrivilege, bool(THandle, Text group, Text right, int32_t level, int32_t option));
}  // namespace UserRights

namespace Values {
inline constexpr char kClass[] = "CValues";
AW_NEW_LINK;
AW_DEL_LINK;
AW_FUNCTION(Copy, void(THandle, THandle source));
AW_FUNCTION(ConstArrayIdxOp, double(THandle, int32_t index));
AW_FUNCTION(GetCount, int32_t(THandle));
AW_FUNCTION(AddLastOf, void(THandle, THandle source, int32_t count));
AW_FUNCTION(Clear, void(THandle));
}  // namespace Values

namespace Results {
inline constexpr char kClass[] = "CResults";
AW_NEW_LINK;
AW_DEL_LINK;
AW_FUNCTION(Add, void(THandle, const CResultBlock*));
}  // namespace Results

namespace Transfers {
inline constexpr char kClass[] = "CTransfers";
AW_NEW_LINK;
AW_DEL_LINK;
}  // namespace Transfers

namespace EvalItems {
inline constexpr char kClass[] = "CEvalItems";
AW_NEW_LINK;
AW_DEL_LINK;
}  // namespace EvalItems

namespace Streambuf {
inline constexpr char kClass[] = "AStdStreambuf";
/// The origin is 0 for the beginning, 1 for the current position and 2 for the end.
AW_FUNCTION(seekoff, int32_t(THandle, int32_t offset, int32_t origin, int32_t openMode));
AW_FUNCTION(seekpos, int32_t(THandle, int32_t position, int32_t openMode));
AW_FUNCTION(read, int32_t(THandle, char* destination, int32_t count));
}  // namespace Streambuf

namespace TransferInStream {
inline constexpr char kClass[] = "CStdTransferInStream";
AW_NEW_LINK;
}  // namespace TransferInStream

namespace Object {
inline constexpr char kClass[] = "AObject";
AW_DEL_LINK;
}  // namespace Object

namespace DeviceModule {
inline constexpr char kClass[] = "CM_Device";
AW_NEW_LINK;
}  // namespace DeviceModule

namespace TesterModule {
inline constexpr char kClass[] = "AM_Tester";
AW_NEW_LINK;
AW_FUNCTION(AddTester, void(THandle, THandle tester));
}  // namespace TesterModule

namespace SafetyTesterModule {
inline constexpr char kClass[] = "CM_SafetyTester";
AW_NEW_LINK;
/// The host copies what it keeps.
AW_FUNCTION(AddFunction2, int32_t(THandle, const CFuncDscrBlock*, const CFuncDscrTransferBuf*));
AW_FUNCTION(GetFuncInfo, int32_t(THandle, Text name, CFuncElecSafety*));
}  // namespace SafetyTesterModule

namespace Device {
inline constexpr char kClass[] = "CDevice";
AW_NEW_LINK;
}  // namespace Device

namespace Tester {
inline constexpr char kClass[] = "ATester";
AW_FUNCTION(GetOwner, AM_Tester*(THandle));
AW_FUNCTION(ExecuteMultimeterDialog, bool(THandle));
AW_FUNCTION(GetParameterCount, int32_t(THandle, Text name));
}  // namespace Tester

namespace SafetyTester {
inline constexpr char kClass[] = "CSafetyTester";
AW_NEW_LINK;
AW_FUNCTION(ExecuteMeasureDialog, bool(THandle, Text name, THandle values, THandle results, THandle evalItems));
AW_FUNCTION(ExecutePESearch, bool(THandle));
}  // namespace SafetyTester

/// Dates travel as the double inside a `TDateTime`.
namespace RoObject {
inline constexpr char kClass[] = "_ARoObject";
AW_DEL_LINK;
AW_FUNCTION(Save, bool(THandle, bool flag));
AW_FUNCTION(GetObjectDef, CRoObjectDef*(THandle));
AW_FUNCTION(GetTypeName, UnicodeString(THandle));
AW_FUNCTION(GetFieldCount, int32_t(THandle));
AW_FUNCTION(GetFieldName, UnicodeString(THandle, int32_t fieldNo));
AW_FUNCTION(GetVariant, Variant(THandle, int32_t fieldNo));
AW_FUNCTION(GetString, UnicodeString(THandle, int32_t fieldNo));
AW_FUNCTION(GetAString, AnsiString(THandle, int32_t fieldNo));
AW_FUNCTION(GetInteger, int32_t(THandle, int32_t fieldNo));
AW_FUNCTION(GetInt64, int64_t(THandle, int32_t fieldNo));
AW_FUNCTION(GetDateTime, double(THandle, int32_t fieldNo, int32_t option));
AW_FUNCTION(IsNull, bool(THandle, int32_t fieldNo));
AW_FUNCTION(Clear, void(THandle, int32_t fieldNo));
AW_FUNCTION(SetString, void(THandle, int32_t fieldNo, Text));
AW_FUNCTION(SetAString, void(THandle, int32_t fieldNo, const AnsiString&));
AW_FUNCTION(SetAMemo, void(THandle, int32_t fieldNo, const AnsiString&));
AW_FUNCTION(SetBoolean, void(THandle, int32_t fieldNo, bool));
AW_FUNCTION(SetInteger, void(THandle, int32_t fieldNo, int32_t));
AW_FUNCTION(SetInt64, void(THandle, int32_t fieldNo, int64_t));
AW_FUNCTION(SetFloat, void(THandle, int32_t fieldNo, double));
AW_FUNCTION(SetDateTime, void(THandle, int32_t fieldNo, double));
}  // namespace RoObject

namespace RoRecord {
inline constexpr char kClass[] = "_CRoRecord";
AW_NEW_LINK;
inline constexpr GFunction<ARoObject*(THandle, int32_t referenceNo)> GetObject{kClass, "_GetObject"};
inline constexpr GFunction<void(THandle, int32_t referenceNo, THandle record)> SetObject{kClass, "_SetObject"};
}  // namespace RoRecord

namespace RoContainer {
inline constexpr char kClass[] = "_CRoContainer";
AW_NEW_LINK;
AW_FUNCTION(GetCount, int32_t(THandle));
AW_FUNCTION(GetItem, ARoObject*(THandle, int32_t index));
AW_FUNCTION(AddItem, void(THandle, THandle item));
}  // namespace RoContainer

namespace RoDatabase {
inline constexpr char kClass[] = "_CRoDatabase";
AW_NEW_LINK;
AW_DEL_LINK;
AW_FUNCTION(StartTransaction, void(THandle));
AW_FUNCTION(Commit, void(THandle));
AW_FUNCTION(Rollback, void(THandle));
AW_FUNCTION(ClearCaches, void(THandle));
AW_FUNCTION(GenCustNo, UnicodeString(THandle));
AW_FUNCTION(GenTestReportNo, UnicodeString(THandle, int64_t deviceId));
AW_FUNCTION(CreateRecord, ARoObject*(THandle, int32_t classId));
AW_FUNCTION(LoadRecord,
            ARoObject*(THandle, int32_t classId, int32_t count, const UTL::CVariant* key, const int32_t* fieldNos));
/// The host owns the data set.
AW_FUNCTION(CreateVirtualQuery, TDataSet*(THandle, int32_t classId, Text keyFieldNames, Text fieldNames, Text tableName,
                                          Text text4, Text text5, int32_t option));
AW_FUNCTION(RefreshLookupDS, void(THandle, int32_t number));
AW_FUNCTION(RefreshJVTable, void(THandle, int32_t number));
AW_FUNCTION(HasPrivilege, bool(THandle, int32_t classId, int32_t level));
AW_FUNCTION(InsertSnapshot, void(THandle, int64_t reportId));
}  // namespace RoDatabase

namespace RoCursor {
inline constexpr char kClass[] = "_CRoCursor";
AW_NEW_LINK;
AW_DEL_LINK;
AW_FUNCTION(Init, void(THandle, THandle database, int32_t classId));
AW_FUNCTION(Open1, bool(THandle, int32_t value, bool flag));
AW_FUNCTION(Open4, bool(THandle, int32_t count, const UTL::CVariant* key, const int32_t* keyFieldNos,
                        int32_t orderCount, const int32_t* orderFieldNos));
AW_FUNCTION(Close, void(THandle));
AW_FUNCTION(Next, void(THandle));
AW_FUNCTION(isEof, bool(THandle));
AW_FUNCTION(getCurRecord, ARoObject*(THandle));
}  // namespace RoCursor

namespace RoObjectDef {
inline constexpr char kClass[] = "_CRoObjectDef";
AW_NEW_LINK;
AW_DEL_LINK;
AW_FUNCTION(Init, void(THandle, JV::CRoObjectDefInit*));
AW_FUNCTION(GetFieldNo, int32_t(THandle, Text name));
AW_FUNCTION(GetFieldDef, void(THandle, int32_t index, CRoFieldDef*));
}  // namespace RoObjectDef

namespace RoCopier {
inline constexpr char kClass[] = "_CRoDbToDbDataCopier";
AW_NEW_LINK;
AW_DEL_LINK;
AW_FUNCTION(DoCopyRecord, int32_t(THandle, THandle record, bool flag));
AW_FUNCTION(DoAfterCopyRecord, int32_t(THandle, THandle source, THandle target));
AW_FUNCTION(DoCopyFields, int32_t(THandle, THandle source, THandle target));
AW_FUNCTION(DoCopyReferences, int32_t(THandle, THandle source, THandle target));
AW_FUNCTION(DoCopyReference, int32_t(THandle, THandle source, THandle target, int32_t value));
AW_FUNCTION(BeforeCommit, int32_t(THandle));
}  // namespace RoCopier

#undef AW_NEW_LINK
#undef AW_DEL_LINK

}  // namespace AW::Host
