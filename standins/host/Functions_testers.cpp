// Modules, testers, and the values and results of measuring.

#include "platform/rtl/SysUtils.h"
#include "platform/win/MessageBox.h"
#include "standins/host/Functions.h"

namespace host {
namespace {

using AW::THandle;
using std::int32_t;
using Text = const UnicodeString&;

struct Transfers : Object {};
struct EvalItems : Object {};

/// One that is announced again takes the place of the former.
int32_t AddFunction(THandle handle, const AW::CFuncDscrBlock* description, const AW::CFuncDscrTransferBuf* buffer) {
    MeasuringFunction function{buffer->Name, buffer->Caption, {}, buffer->ParamItemCount};
    for (const AW::CFuncItem* item : std::span(buffer->FuncItems, buffer->FuncItemCount)) {
        function.items.push_back(*item);
    }
    if (function.items.empty()) {
        function.items.emplace_back(AW::kItemKindValue, description->Caption, description->Unit);
    }
    auto& functions = Get<DeviceModule>(handle).functions;
    std::erase_if(functions, [&](const MeasuringFunction& former) { return former.name == function.name; });
    functions.push_back(std::move(function));
    return 1;
}

void OfferModules(FunctionTable& table) {
    namespace F = AW::Host::SafetyTesterModule;
    for (const auto& newLink : {AW::Host::DeviceModule::NewLink, AW::Host::TesterModule::NewLink, F::NewLink}) {
        table.OfferNewLink<DeviceModule>(newLink);
    }
    table.OfferDelLink<DeviceModule>(AW::Host::Object::DelLink);
    table.Offer(AW::Host::TesterModule::AddTester, [](THandle module, THandle handle) {
        auto& tester = Get<Tester>(handle);
        tester.module = Get<DeviceModule>(module).handle;
        tester.owned = true;
    });
    table.Offer(F::AddFunction2, AddFunction);
    table.Offer(F::GetFuncInfo, [](THandle module, Text name, AW::CFuncElecSafety* info) {
        const MeasuringFunction* function = Get<DeviceModule>(module).Find(name);
        if (!function) {
            return 0;
        }
        info->Name = function->name;
        info->Texts = {function->caption, function->items.front().Unit};
        return 1;
    });
}

/// A tester links as a plain device first, and never releases that link.
THandle NewTester(THandle context, void* wrapper) {
    Objects& objects = HostOf(context).objects;
    for (const Device* device : objects.All<Device>()) {
        if (device->wrapper == wrapper) {
            objects.Remove(device->handle);
        }
    }
    return objects.Add<Tester>(wrapper).handle;
}

bool Refuse(THandle tester, const UnicodeString& why) {
    Get<Tester>(tester);
    Host::Get().lastError = why;
    return false;
}

/// Measures, and asks the user whether to keep the results.
bool ExecuteMeasureDialog(THandle tester, Text name, THandle values, THandle results, THandle /*evalItems*/) {
    const auto measured = Host::Get().testers.Measure(Get<Tester>(tester), name, Get<Values>(values).values);
    if (!measured) {
        return Refuse(tester, name + u" was not measured.");
    }
    UnicodeString text = name;
    for (const AW::CResultBlock& result : *measured) {
        text += u"\n" + ResultText(result);
    }
    if (MessageBoxW(text, Host::Get().installation.title, MB_OKCANCEL | MB_ICONINFORMATION) != IDOK) {
        return false;
    }
    auto& kept = Get<Results>(results).results;
    kept.insert(kept.end(), measured->begin(), measured->end());
    return true;
}

void OfferDevices(FunctionTable& table) {
    table.OfferNewLink<Device>(AW::Host::Device::NewLink);

    namespace F = AW::Host::Tester;
    table.Offer(F::GetOwner, [](THandle tester) {
        const DeviceModule* module = Host::Get().testers.ModuleOf(Get<Tester>(tester));
        return module ? module->Wrapper<AW::AM_Tester>() : nullptr;
    });
    table.Offer(F::GetParameterCount, [](THandle tester, Text name) {
        const DeviceModule* module = Host::Get().testers.ModuleOf(Get<Tester>(tester));
        const MeasuringFunction* function = module ? module->Find(name) : nullptr;
        return function ? function->parameterCount : 0;
    });
    table.Offer(F::ExecuteMultimeterDialog,
                [](THandle tester) { return Refuse(tester, u"This host has no multimeter dialog."); });

    namespace S = AW::Host::SafetyTester;
    table.Offer(S::NewLink, NewTester);
    table.Offer(S::ExecuteMeasureDialog, ExecuteMeasureDialog);
    table.Offer(S::ExecutePESearch, [](THandle tester) { return Refuse(tester, u"This host has no PE search."); });
}

void OfferValues(FunctionTable& table) {
    namespace F = AW::Host::Values;
    table.OfferLinks<Values>(F::NewLink, F::DelLink);
    table.Offer(F::Copy, [](THandle list, THandle source) { Get<Values>(list).values = Get<Values>(source).values; });
    table.Offer(F::ConstArrayIdxOp, [](THandle list, int32_t index) {
        const std::vector<double>& values = Get<Values>(list).values;
        if (index < 0 || index >= std::ssize(values)) {
            ReportMisuse(u"A list of values has no entry " + IntToStr(index) + u".");
        }
        return values[index];
    });
    table.Offer(F::GetCount, [](THandle list) { return static_cast<int32_t>(Get<Values>(list).values.size()); });
    table.Offer(F::AddLastOf, [](THandle list, THandle sourceList, int32_t count) {
        const std::vector<double> source = Get<Values>(sourceList).values;
        std::vector<double>& values = Get<Values>(list).values;
        values.insert(values.end(), source.end() - std::clamp<std::ptrdiff_t>(count, 0, std::ssize(source)),
                      source.end());
    });
    table.Offer(F::Clear, [](THandle list) { Get<Values>(list).values.clear(); });

    namespace R = AW::Host::Results;
    table.OfferLinks<Results>(R::NewLink, R::DelLink);
    table.Offer(R::Add,
                [](THandle list, const AW::CResultBlock* result) { Get<Results>(list).results.push_back(*result); });

    table.OfferLinks<Transfers>(AW::Host::Transfers::NewLink, AW::Host::Transfers::DelLink);
    table.OfferLinks<EvalItems>(AW::Host::EvalItems::NewLink, AW::Host::EvalItems::DelLink);
}

}  // namespace

void OfferTesters(FunctionTable& table) {
    OfferModules(table);
    OfferDevices(table);
    OfferValues(table);
}

}  // namespace host
