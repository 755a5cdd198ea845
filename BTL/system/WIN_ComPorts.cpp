#include "BTL/system/WIN_ComPorts.h"

#include <algorithm>
#include <array>

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/system/BTL_GuardedStep.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/CommPort.h"
#include "platform/win/Registry.h"

namespace WIN {
namespace {

constexpr std::string_view kPortPrefix = "COM";
constexpr std::u16string_view kDevicePrefix = u"\\Device\\";
/// What a type name reads as after a failure.
constexpr char kFailedTypeName[] = "0";

void AddTypeName(CComTypeNameList& names, const UnicodeString& valueName, const UnicodeString& portName) {
    const int port = Name2Com(AnsiString(portName));
    if (port >= 0 && valueName.Contains(UnicodeString(kDevicePrefix))) {
        names.Add(static_cast<ECom>(port), AnsiString(valueName.SubString(kDevicePrefix.size() + 1)));
    }
}

bool IsOfType(const AnsiString& portType, const BTL::CStringList& typeNames) {
    const UnicodeString upperType = AnsiUpperCase(portType);
    return std::ranges::any_of(typeNames->ToStringArray(),
                               [&](const UnicodeString& name) { return upperType.Contains(AnsiUpperCase(name)); });
}

}  // namespace

const char* Com2Name(ECom port) {
    static const auto names = [] {
        std::array<AnsiString, kLastCom + 1> table;
        for (int index = kCom1; index <= kLastCom; ++index) {
            table[index] = AnsiString(kPortPrefix) + AnsiString(IntToStr(index + 1));
        }
        return table;
    }();
    return port >= kCom1 && port <= kLastCom ? names[port].c_str() : "";
}

int Name2Com(const AnsiString& name) {
    const int number = name.view().starts_with(kPortPrefix) ? name.SubString(kPortPrefix.size() + 1).ToIntDef(0) : 0;
    return number > 0 ? Int2Com(number) : kNoCom;
}

void AddComNamesTo(TStrings* list) {
    for (std::intptr_t port = kCom1; port <= kLastCom; ++port) {
        list->AddObject(AnsiString(Com2Name(static_cast<ECom>(port))), reinterpret_cast<TObject*>(port));
    }
}

bool PortExists(ECom port) {
    DCB config;
    return GetDefaultCommConfig(Com2Name(port), config);
}

void GetExistingComPorts(std::uint8_t lastPort, CComNoList& ports) {
    GetExistingPortsOfTypes(BTL::CStringList(), lastPort, ports);
}

void GetExistingPortsOfTypes(const BTL::CStringList& typeNames, std::uint8_t lastPort, CComNoList& ports) {
    const bool anyType = typeNames.getCount() == 0;
    CComTypeNameList types;
    if (!anyType) {
        GetPortTypeNames(types);
    }
    ports.clear();
    for (int number = kCom1; number <= lastPort; ++number) {
        const auto port = static_cast<ECom>(number);
        if (PortExists(port) && (anyType || IsOfType(GetPortTypeName(types, port, true), typeNames))) {
            ports.push_back(port);
        }
    }
}

void GetPortTypeNames(CComTypeNameList& names) {
    names.clear();
    TRegistry registry(HKEY_LOCAL_MACHINE);
    TStringList values;
    BTL::RunGuarded(u"\tGetPortTypeNames()::Part1", [&] {
        if (registry.OpenKeyReadOnly(kSerialPortsKey)) {
            registry.GetValueNames(&values);
        }
    });
    BTL::ForEachGuarded(u"\tGetPortTypeNames()::Part2::(size=", values.getCount(), [&](int index) {
        AddTypeName(names, values.getString(index), registry.ReadString(values.getString(index)));
    });
}

AnsiString GetPortTypeName(const CComTypeNameList& names, ECom port, bool withNumber) {
    const auto entry = names.find(port);
    if (entry == names.end()) {
        return {};
    }
    AnsiString name = entry->second;
    try {
        while (!withNumber && name[name.Length()] >= '0' && name[name.Length()] <= '9') {
            name.SetLength(name.Length() - 1);
        }
        return name;
    } catch (const ERangeError&) {
        BTL::ShowCaughtException("GetPortTypeName()::Part3::(name=" + name + ",tmp=" + entry->second + ")");
        return kFailedTypeName;
    }
}

AnsiString GetPortTypeName(ECom port, bool withNumber) {
    CComTypeNameList names;
    GetPortTypeNames(names);
    return GetPortTypeName(names, port, withNumber);
}

}  // namespace WIN
