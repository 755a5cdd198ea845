#pragma once

#include <cstdint>

#include "hostlink/boundary/Types.h"
#include "platform/rtl/Strings.h"

class TStream;

namespace AW {
class AAddIn;
class ADatabase;
class ADevice;
class AM_Device;
class AM_FunctionTester;
class AM_Tester;
class AModule;
class AObject;
class ARoObject;
class ASafetyTester;
class ATester;
class CDatabase;
class CEvalItems;
class CLST;
class CLST_Customer;
class CMenuItem;
class CResults;
class CRoContainer;
class CRoCursor;
class CRoDatabase;
class CRoDbToDbDataCopier;
class CRoObjectDef;
class CRoRecord;
class CScript;
class CStdTransferInStream;
class CTransfers;
class CUserRights;
class CValues;
struct CDetectionCallbacks;
struct CTesterInfo;
}  // namespace AW

/// The functions that the host looks up in the add-in. The first argument is the add-in's object, which is opaque to
/// the host.
namespace AW::Entry {

using std::int32_t;
using std::int64_t;
using Text = const UnicodeString&;
using Word = THostValue;

/// Wraps a host object. The host owns the wrapper.
#define AW_NEW_OBJECT(Class) AW_FUNCTION(NewObject, Class*(THandle))
/// Destroys a wrapper, null allowed, and leaves its host object alone.
#define AW_DEL_OBJECT(Class) AW_FUNCTION(DelObject, void(Class*))

/// A text stays valid until the next text is asked of the same object.
namespace AddIn {
inline constexpr char kClass[] = "AAddIn";
AW_FUNCTION(Init, void(AAddIn*));
AW_FUNCTION(AfterInit, void(AAddIn*));
AW_FUNCTION(BeforeDelete, void(AAddIn*));
AW_FUNCTION(GetAddInName, const char16_t*(AAddIn*));
AW_FUNCTION(GetGroupName, const char16_t*(AAddIn*));
AW_FUNCTION(GetCaption, const char16_t*(AAddIn*));
AW_FUNCTION(GetVersionNo, int64_t(AAddIn*));
AW_FUNCTION(GetVersionText, const char16_t*(AAddIn*));
AW_FUNCTION(GetCopyrightText, const char16_t*(AAddIn*));
AW_FUNCTION(DoCommandLine, int32_t(AAddIn*, Word));
AW_FUNCTION(DoCommandLine64, int32_t(AAddIn*, Word, int64_t* result));
AW_FUNCTION(DoCommandLineEx, int32_t(AAddIn*, Word, Word));
AW_FUNCTION(DoJSONCommand, int32_t(AAddIn*, Word, Word));
AW_FUNCTION(DoXMLCommand, int32_t(AAddIn*, Word, Word));
AW_FUNCTION(HasHelp, bool(AAddIn*));
AW_FUNCTION(ExecuteHelp, void(AAddIn*, Word context));
AW_FUNCTION(HasOptionsDialog, bool(AAddIn*));
AW_FUNCTION(ExecuteOptionsDialog, void(AAddIn*));
AW_FUNCTION(HasTesterDetection, bool(AAddIn*));
AW_FUNCTION(ExecuteTableAddInDialog, int32_t(AAddIn*, Word, Word, Word, Word));
AW_FUNCTION(ExecuteRecordAddInDialog, int32_t(AAddIn*, Word, Word, Word, Word));
AW_FUNCTION(OnOpenDB, void(AAddIn*));
AW_FUNCTION(OnCloseDB, void(AAddIn*));
AW_FUNCTION(OnOpenDialog, void(AAddIn*, Word));
AW_FUNCTION(OnShowStartDialog, void(AAddIn*, bool));
AW_FUNCTION(OnCloseDialog, void(AAddIn*, Word));
AW_FUNCTION(OnDialogEvent, void(AAddIn*, Word, Word, Word, Word));
AW_FUNCTION(OnReceiveFrom, int32_t(AAddIn*, Word sender, Text command, Word data));
AW_FUNCTION(OnReceiveFromModule, int32_t(AAddIn*, Word, Word, Word, Word));
AW_FUNCTION(OnReceiveFromPrintModule, int32_t(AAddIn*, Word, Word, Word));
}  // namespace AddIn

namespace Script {
inline constexpr char kClass[] = "CScript";
AW_NEW_OBJECT(CScript);
AW_DEL_OBJECT(CScript);
}  // namespace Script

namespace DatabaseBase {
inline constexpr char kClass[] = "ADatabase";
AW_DEL_OBJECT(ADatabase);
}  // namespace DatabaseBase

namespace Database {
inline constexpr char kClass[] = "CDatabase";
AW_NEW_OBJECT(CDatabase);
AW_DEL_OBJECT(CDatabase);
}  // namespace Database

namespace List {
inline constexpr char kClass[] = "CLST";
AW_NEW_OBJECT(CLST);
AW_DEL_OBJECT(CLST);
}  // namespace List

namespace CustomerList {
inline constexpr char kClass[] = "CLST_Customer";
AW_NEW_OBJECT(CLST_Customer);
AW_DEL_OBJECT(CLST_Customer);
}  // namespace CustomerList

namespace MenuItem {
inline constexpr char kClass[] = "CMenuItem";
AW_NEW_OBJECT(CMenuItem);
AW_DEL_OBJECT(CMenuItem);
AW_FUNCTION(Click, void(CMenuItem*));
}  // namespace MenuItem

namespace UserRights {
inline constexpr char kClass[] = "CUserRights";
AW_NEW_OBJECT(CUserRights);
AW_DEL_OBJECT(CUserRights);
}  // namespace UserRights

namespace Values {
inline constexpr char kClass[] = "CValues";
AW_NEW_OBJECT(CValues);
AW_DEL_OBJECT(CValues);
}  // namespace Values

namespace Results {
inline constexpr char kClass[] = "CResults";
AW_NEW_OBJECT(CResults);
AW_DEL_OBJECT(CResults);
AW_FUNCTION(GetVersion, int32_t(CResults*));
AW_FUNCTION(GetTransferBuffer, Word(CResults*, const Word* buffer));
}  // namespace Results

namespace Transfers {
inline constexpr char kClass[] = "CTransfers";
AW_NEW_OBJECT(CTransfers);
AW_DEL_OBJECT(CTransfers);
}  // namespace Transfers

namespace EvalItems {
inline constexpr char kClass[] = "CEvalItems";
AW_NEW_OBJECT(CEvalItems);
AW_DEL_OBJECT(CEvalItems);
AW_FUNCTION(GetVersion, int32_t(CEvalItems*));
}  // namespace EvalItems

namespace TransferInStream {
inline constexpr char kClass[] = "CStdTransferInStream";
AW_NEW_OBJECT(CStdTransferInStream);
AW_DEL_OBJECT(CStdTransferInStream);
AW_FUNCTION(SetStreambufLink, THandle(CStdTransferInStream*, THandle hostStream));
}  // namespace TransferInStream

namespace Object {
inline constexpr char kClass[] = "AObject";
AW_DEL_OBJECT(AObject);
AW_FUNCTION(GetAddInCID, int32_t(AObject*));
AW_FUNCTION(Write, void(AObject*, TStream*));
AW_FUNCTION(Read, void(AObject*, TStream*));
}  // namespace Object

namespace Module {
inline constexpr char kClass[] = "AModule";
AW_DEL_OBJECT(AModule);
AW_FUNCTION(UserCancel, void(AModule*));
AW_FUNCTION(GetCaption, UnicodeString(AModule*));
AW_FUNCTION(GetVersionText, UnicodeString(AModule*));
AW_FUNCTION(Init, void(AModule*));
AW_FUNCTION(ReAddFunctions, void(AModule*));
AW_FUNCTION(Open, bool(AModule*));
AW_FUNCTION(Close, bool(AModule*));
AW_FUNCTION(IsActive, bool(AModule*));
AW_FUNCTION(HasHelp, bool(AModule*));
AW_FUNCTION(ExecuteHelp, void(AModule*, Word context));
AW_FUNCTION(HasOptionsDialog, bool(AModule*));
AW_FUNCTION(ExecuteOptionsDialog, void(AModule*));
}  // namespace Module

namespace DeviceModule {
inline constexpr char kClass[] = "AM_Device";
AW_FUNCTION(DetectDevices, bool(AM_Device*, const CDetectionCallbacks*));
}  // namespace DeviceModule

namespace TesterModule {
inline constexpr char kClass[] = "AM_Tester";
AW_FUNCTION(HasWorkStepDialog, bool(AM_Tester*, Word item));
AW_FUNCTION(ExecuteWorkStepDialog, bool(AM_Tester*, Word item, Word value));
AW_FUNCTION(GetMemo, void(AM_Tester*, Word item, TStream*));
AW_FUNCTION(GetImage, void(AM_Tester*, Word item, TStream*));
AW_FUNCTION(DetectTester, bool(AM_Tester*, const CDetectionCallbacks*));
}  // namespace TesterModule

namespace FunctionTesterModule {
inline constexpr char kClass[] = "AM_FunctionTester";
AW_FUNCTION(IsResultDrawable, int32_t(AM_FunctionTester*, Word));
AW_FUNCTION(ExecuteResultDialog, int32_t(AM_FunctionTester*, Word, Word, Word));
AW_FUNCTION(DrawResult, int32_t(AM_FunctionTester*, Word, Word, Word, Word, Word));
AW_FUNCTION(IsConvertibleToChart, int32_t(AM_FunctionTester*, Word));
AW_FUNCTION(ConvertToChart, int32_t(AM_FunctionTester*, Word, Word, Word, Word));
}  // namespace FunctionTesterModule

namespace Device {
inline constexpr char kClass[] = "ADevice";
AW_DEL_OBJECT(ADevice);
AW_FUNCTION(GetCaption, UnicodeString(ADevice*));
AW_FUNCTION(GetVersionText, UnicodeString(ADevice*));
AW_FUNCTION(GetPortName, UnicodeString(ADevice*));
}  // namespace Device

namespace Tester {
inline constexpr char kClass[] = "ATester";
AW_DEL_OBJECT(ATester);
AW_FUNCTION(GetCaption, UnicodeString(ATester*));
AW_FUNCTION(GetVersionText, UnicodeString(ATester*));
AW_FUNCTION(GetLineName, UnicodeString(ATester*));
AW_FUNCTION(GetPortName, UnicodeString(ATester*));
AW_FUNCTION(GetTesterInfo, bool(ATester*, CTesterInfo*));
AW_FUNCTION(SetPCMode, bool(ATester*, bool on));
AW_FUNCTION(ExecuteMultimeterDialog, bool(ATester*));
AW_FUNCTION(UserCancel, void(ATester*));
AW_FUNCTION(SetDeviceInfo, void(ATester*, const void* info));
AW_FUNCTION(HasOptionsDialog, bool(ATester*, Word));
AW_FUNCTION(ExecuteOptionsDialog, void(ATester*, Word));
AW_FUNCTION(HasHelp, bool(ATester*, Word));
AW_FUNCTION(ExecuteHelp, void(ATester*, Word, Word context));
AW_FUNCTION(IsFunctionAvailable, bool(ATester*, Text name));
AW_FUNCTION(ExecuteMeasureDialog, bool(ATester*, Text name, const CValues&, CResults&, CEvalItems*));
AW_FUNCTION(Measure, bool(ATester*, Text name, const CValues&, CResults&, Word extra));
AW_FUNCTION(IsSequenceSupported, bool(ATester*, Word, Word));
AW_FUNCTION(MeasureSequence, bool(ATester*, Word, Word, Word, Word, Word));
AW_FUNCTION(OnOpen, void(ATester*, Word));
AW_FUNCTION(OnClose, void(ATester*, Word));
AW_FUNCTION(OnBegin, void(ATester*));
AW_FUNCTION(OnEnd, void(ATester*));
AW_FUNCTION(OnStart, void(ATester*));
AW_FUNCTION(OnStop, void(ATester*));
AW_FUNCTION(OnLimitError, void(ATester*));
AW_FUNCTION(Complete, void(ATester*));
AW_FUNCTION(Complete2, void(ATester*, int32_t state));
}  // namespace Tester

namespace SafetyTester {
inline constexpr char kClass[] = "ASafetyTester";
AW_FUNCTION(IsPowerOnOffAvailable, bool(ASafetyTester*));
AW_FUNCTION(IsPowerOn, bool(ASafetyTester*));
AW_FUNCTION(Power, bool(ASafetyTester*, bool on));
AW_FUNCTION(IsPESearchAvailable, bool(ASafetyTester*));
AW_FUNCTION(ExecutePESearch, bool(ASafetyTester*));
}  // namespace SafetyTester

namespace RoObject {
inline constexpr char kClass[] = "ARoObject";
AW_DEL_OBJECT(ARoObject);
}  // namespace RoObject

namespace RoRecord {
inline constexpr char kClass[] = "CRoRecord";
AW_NEW_OBJECT(CRoRecord);
}  // namespace RoRecord

namespace RoContainer {
inline constexpr char kClass[] = "CRoContainer";
AW_NEW_OBJECT(CRoContainer);
}  // namespace RoContainer

namespace RoDatabase {
inline constexpr char kClass[] = "CRoDatabase";
AW_NEW_OBJECT(CRoDatabase);
AW_DEL_OBJECT(CRoDatabase);
AW_FUNCTION(GetVersion, int32_t(CRoDatabase*));
AW_FUNCTION(GetAddInDBDefNo, int32_t(CRoDatabase*));
/// The handle to which a new object of the class has linked itself; null when the database has no such class.
AW_FUNCTION(NewRoObject, THandle(CRoDatabase*, int32_t classId));
}  // namespace RoDatabase

namespace RoCursor {
inline constexpr char kClass[] = "CRoCursor";
AW_NEW_OBJECT(CRoCursor);
AW_DEL_OBJECT(CRoCursor);
}  // namespace RoCursor

namespace RoObjectDef {
inline constexpr char kClass[] = "CRoObjectDef";
AW_NEW_OBJECT(CRoObjectDef);
AW_DEL_OBJECT(CRoObjectDef);
}  // namespace RoObjectDef

namespace RoCopier {
inline constexpr char kClass[] = "CRoDbToDbDataCopier";
using Copier = CRoDbToDbDataCopier;
AW_NEW_OBJECT(Copier);
AW_DEL_OBJECT(Copier);
/// Only the low byte of the flag counts.
AW_FUNCTION(DoCopyRecord, int32_t(Copier*, ARoObject& record, int32_t flag));
AW_FUNCTION(DoAfterCopyRecord, int32_t(Copier*, ARoObject& source, ARoObject* target));
AW_FUNCTION(DoCopyFields, int32_t(Copier*, ARoObject& source, ARoObject& target));
AW_FUNCTION(DoCopyReferences, int32_t(Copier*, ARoObject& source, ARoObject& target));
AW_FUNCTION(DoCopyReference, int32_t(Copier*, ARoObject& source, ARoObject& target, int32_t value));
AW_FUNCTION(BeforeCommit, int32_t(Copier*));
}  // namespace RoCopier

#undef AW_NEW_OBJECT
#undef AW_DEL_OBJECT

}  // namespace AW::Entry
