#pragma once

#include <map>

#include "BTL/core/UTL_SV_GSimpleVector.h"
#include "BTL/system/WIN_ComValues.h"
#include "platform/rtl/Strings.h"

class TStrings;

namespace BTL {
class CStringList;
}

/// Which serial ports the machine has, and which kind of driver serves each.
namespace WIN {

using CComNoList = UTL::GSimpleVector<ECom>;

/// The driver type ("Serial0") of each port that has one.
struct CComTypeNameList : std::map<ECom, AnsiString> {
    void Add(ECom port, const AnsiString& name) { insert_or_assign(port, name); }
};

/// "COM1" to "COM256", as static texts. A number outside the range has the empty name, and no such port exists.
const char* Com2Name(ECom port);
/// The port number, or -1 for a text that is no port name.
int Name2Com(const AnsiString& name);
/// Appends every port name, with the port number as its object.
void AddComNamesTo(TStrings* list);

/// A busy port exists too.
bool PortExists(ECom port);
void GetExistingComPorts(std::uint8_t lastPort, CComNoList& ports);
/// The existing ports whose driver type contains one of the names, in any case; with no names, all existing ports.
void GetExistingPortsOfTypes(const BTL::CStringList& typeNames, std::uint8_t lastPort, CComNoList& ports);

/// Reads the registry's port list. A failure is shown in a box, and leaves the entries found so far.
void GetPortTypeNames(CComTypeNameList& names);
/// "Serial0", or "Serial" without the number. Empty for a port that the registry does not list.
AnsiString GetPortTypeName(const CComTypeNameList& names, ECom port, bool withNumber);
AnsiString GetPortTypeName(ECom port, bool withNumber);

}  // namespace WIN
