/*
 * Drives measuring devices through the add-in: starts its modules, has them look for devices, and
 * measures with a tester. Host objects live in a shared store, and calls into the add-in pass the
 * wrapper kept with each of them. While a module searches, it calls back into the host, which
 * marks the reported device as owned. That flag decides what Detect returns and what ClearDevices
 * ends.
 */
#include "standins/host/Testers.h"

#include "platform/vcl/Application.h"
#include "standins/host/Host.h"

namespace host {
namespace {

namespace Entry = AW::Entry;

// The lambdas capture nothing, so they reach the host through Host::Get() and not through a
// Testers object.
constexpr AW::CDetectionCallbacks kCallbacks{
    .ReportText =
        [](const UnicodeString& port, const UnicodeString& device) {
            Host::Get().GetFrontend().ShowProbing(port, device);
            return 0;
        },
    .ReportDevice = [](AW::THandle device) { Host::Get().objects.Get<Device>(device).owned = true; },
    .Poll =
        [] {
            // Keeps the windows alive while DetectDevices is still running, so message handlers
            // can run in the middle of a search.
            Application->ProcessMessages();
            return 0;
        },
};

/// A host object with a wrapper in the add-in, for the length of one call.
template <class T, class Wrapper>
class Lent {
public:
    // The object is added first because the factory needs its handle. Only references are kept, so
    // the store, the link and the deleter must outlive this.
    Lent(Objects& objects, AddInLink& addIn, const AW::GFunction<Wrapper*(AW::THandle)>& newObject,
         const AW::GFunction<void(Wrapper*)>& delObject)
        : objects_(objects), addIn_(addIn), delObject_(delObject), object_(objects.Add<T>()) {
        object_.wrapper = addIn.Call(newObject, object_.handle);
    }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;
    ~Lent() {
        // InAddIn reads the wrapper out of the object, so this must come before Remove.
        addIn_.Call(delObject_, &InAddIn());
        objects_.Remove(object_.handle);
    }

    T* operator->() const { return &object_; }
    Wrapper& InAddIn() const { return *object_.template Wrapper<Wrapper>(); }

private:
    Objects& objects_;
    AddInLink& addIn_;
    const AW::GFunction<void(Wrapper*)>& delObject_;
    T& object_;
};

}  // namespace

const MeasuringFunction* DeviceModule::Find(const UnicodeString& name) const {
    // Takes the first exact match. The pointer leads into the vector and holds until functions
    // changes.
    const auto found = std::ranges::find(functions, name, &MeasuringFunction::name);
    return found == functions.end() ? nullptr : &*found;
}

UnicodeString ResultText(const AW::CResultBlock& result) {
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives 0.3, not
    // 0.30000000000000004.
    return (result.Prefix ? UnicodeString(result.Prefix) : UnicodeString()) + FormatString(u"%.15g", result.Value);
}

void Testers::InitModules() {
    for (const DeviceModule* module : objects_.All<DeviceModule>()) {
        addIn_.Call(Entry::Module::Init, module->Wrapper<AW::AModule>());
    }
}

std::vector<Tester*> Testers::Detect() {
    ClearDevices();
    for (const DeviceModule* module : objects_.All<DeviceModule>()) {
        addIn_.Call(Entry::DeviceModule::DetectDevices, module->Wrapper<AW::AM_Device>(), &kCallbacks);
    }
    std::vector<Tester*> found = objects_.All<Tester>();
    // Testers that the host does not own leave this list but stay in the store.
    std::erase_if(found, [](const Tester* tester) { return !tester->owned; });
    return found;
}

UnicodeString Testers::Model(const Tester& tester) {
    return addIn_.Call(Entry::Tester::GetCaption, tester.Wrapper<AW::ATester>());
}

UnicodeString Testers::Port(const Tester& tester) {
    return addIn_.Call(Entry::Tester::GetPortName, tester.Wrapper<AW::ATester>());
}

bool Testers::Offers(const Tester& tester, const UnicodeString& function) {
    return addIn_.Call(Entry::Tester::IsFunctionAvailable, tester.Wrapper<AW::ATester>(), function);
}

std::optional<std::vector<AW::CResultBlock>> Testers::Measure(const Tester& tester, const UnicodeString& function,
                                                              const std::vector<double>& parameters) {
    if (!Offers(tester, function)) {
        return std::nullopt;
    }
    // Both outlast OnEnd, since they are destroyed only when the method is left.
    const Lent<Values, AW::CValues> values(objects_, addIn_, Entry::Values::NewObject, Entry::Values::DelObject);
    const Lent<Results, AW::CResults> results(objects_, addIn_, Entry::Results::NewObject, Entry::Results::DelObject);
    values->values = parameters;

    auto* wrapper = tester.Wrapper<AW::ATester>();
    addIn_.Call(Entry::Tester::OnBegin, wrapper);
    bool measured = false;
    try {
        measured = addIn_.Call(Entry::Tester::Measure, wrapper, function, values.InAddIn(), results.InAddIn(), 0);
    } catch (...) {
        // OnBegin has succeeded by now, so OnEnd must follow even when measuring throws.
        addIn_.Call(Entry::Tester::OnEnd, wrapper);
        throw;
    }
    addIn_.Call(Entry::Tester::OnEnd, wrapper);
    // Copies the results before their host object goes. A successful measurement without results
    // gives an empty vector, not nullopt.
    return measured ? std::optional(results->results) : std::nullopt;
}

void Testers::ClearDevices() {
    for (const Device* device : objects_.All<Device>()) {
        if (device->owned) {
            addIn_.Call(Entry::Device::DelObject, device->Wrapper<AW::ADevice>());
            objects_.Remove(device->handle);
        }
    }
}

void Testers::Clear() {
    // Testers refer to their module by handle, which ModuleOf looks up, so modules go last.
    ClearDevices();
    for (const DeviceModule* module : objects_.All<DeviceModule>()) {
        addIn_.Call(Entry::Module::DelObject, module->Wrapper<AW::AModule>());
        objects_.Remove(module->handle);
    }
}

}  // namespace host
