#pragma once

#include <optional>
#include <vector>

#include "hostlink/boundary/TesterBlocks.h"
#include "standins/host/AddInLink.h"
#include "standins/host/Objects.h"

namespace host {

struct MeasuringFunction {
    UnicodeString name;
    UnicodeString caption;
    /// One for each result. A function that names none has one, with its own caption and unit.
    std::vector<AW::CFuncItem> items;
    std::int32_t parameterCount = 0;
};

struct DeviceModule : Object {
    /// Null when it has announced none of that name.
    const MeasuringFunction* Find(const UnicodeString& name) const;

    std::vector<MeasuringFunction> functions;
};

struct Device : Object {
    /// The host ends a device once it has been added to a module or reported.
    bool owned = false;
};

struct Tester : Device {
    AW::THandle module = nullptr;
};

struct Values : Object {
    std::vector<double> values;
};

struct Results : Object {
    std::vector<AW::CResultBlock> results;
};

/// The prefix, if there is one, and the value with a decimal point.
UnicodeString ResultText(const AW::CResultBlock& result);

/// The add-in's modules, and the testers that they have found.
class Testers {
public:
    Testers(Objects& objects, AddInLink& addIn) : objects_(objects), addIn_(addIn) {}

    /// Lets each module announce its functions.
    void InitModules();

    /// Ends the testers found before, which frees their ports, and asks every module to look again.
    std::vector<Tester*> Detect();
    UnicodeString Model(const Tester& tester);
    UnicodeString Port(const Tester& tester);
    /// Null for a tester that was added to none.
    DeviceModule* ModuleOf(const Tester& tester) const { return objects_.Find<DeviceModule>(tester.module); }

    bool Offers(const Tester& tester, const UnicodeString& function);
    /// Nothing when the tester lacks the function or fails to measure.
    std::optional<std::vector<AW::CResultBlock>> Measure(const Tester& tester, const UnicodeString& function,
                                                         const std::vector<double>& parameters = {});

    /// Ends the devices and then the modules.
    void Clear();

private:
    void ClearDevices();

    Objects& objects_;
    AddInLink& addIn_;
};

}  // namespace host
