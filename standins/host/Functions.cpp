#include "standins/host/Functions.h"

namespace host {

AW::TAnyFunction FunctionTable::Find(const char* className, const char* methodName) const {
    const auto found = functions_.find({className, methodName});
    return found == functions_.end() ? nullptr : found->second;
}

AW::TAnyFunction FindHostFunction(const char* className, const char* methodName) {
    // Never destroyed: an add-in that is linked into the program may still ask while the program ends.
    static const FunctionTable& functions = *[] {
        auto* table = new FunctionTable;
        for (auto* offer : {OfferApplication, OfferDatabase, OfferRecords, OfferCopier, OfferTesters}) {
            offer(*table);
        }
        return table;
    }();
    return functions.Find(className, methodName);
}

Host& HostOf(AW::THandle context) {
    Host& host = Host::Get();
    if (context != host.addIn.Context()) {
        ReportMisuse(u"An unknown context was used.");
    }
    return host;
}

}  // namespace host
