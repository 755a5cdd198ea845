/*
 * Keeps the table in which stubs are found by class and method name; RegisterFunction fills it and
 * GetAddInFunction reads it.
 */
#include "hostlink/JV_FunctionExportMap.h"

#include "BTL/core/UTL_Assert.h"

namespace JV {
namespace {

// Built at first use, since the static initialisers of other files export into it.
CFunctionExportMap& Map() {
    static CFunctionExportMap map;
    return map;
}

UnicodeString Key(const char* className, const char* methodName) {
    return AnsiString(className) + '.' + methodName;
}

}  // namespace

void RegisterFunction(AW::TAnyFunction stub, const char* className, const char* methodName) {
    const UnicodeString key = Key(className, methodName);
    UTL::Verify(!Map().contains(key), "JV_FunctionExportMap", 39);
    Map()[key] = stub;
}

AW::TAnyFunction GetAddInFunction(const char* className, const char* methodName) {
    // Uses find, because operator[] would add a null entry for an unknown name.
    const auto found = Map().find(Key(className, methodName));
    return found == Map().end() ? nullptr : found->second;
}

}  // namespace JV
