#pragma once

#include <vector>

#include "hostlink/records/XQRO_Classes.h"
#include "platform/db/Field.h"

namespace F6500 {

/// A new value for one column of `RecordTable`.
struct CAssignment {
    UnicodeString Column;
    TFieldValue Value;
    /// The host record that the value names, when the user chose it; 0 for a text of its own.
    std::int64_t HostId = 0;
};
using CAssignments = std::vector<CAssignment>;

/// What the grid shows of a host device type. All texts are empty for none.
struct CDevTypeTexts {
    CDevTypeTexts() = default;
    explicit CDevTypeTexts(XQRO::GRef<XQRO::AwCDevType> type);

    CAssignments ToAssignments() const;

    UnicodeString Name;
    UnicodeString Id;
    UnicodeString Manufacturer;
    UnicodeString Kind;
};

/// The text that the grid shows for a host record; empty for none.
UnicodeString CustomerText(XQRO::GRef<XQRO::AwCCustomer> customer);
UnicodeString LocationText(XQRO::GRef<XQRO::AwCLocation> location);
UnicodeString CostCentreText(XQRO::GRef<XQRO::AwCCostCentre> costCentre);
UnicodeString EmployeeText(XQRO::GRef<XQRO::AwCEmployee> employee);
UnicodeString DeviceNoText(XQRO::GRef<XQRO::AwCDevice> device);

/// Empty when the host has no such class, and "0" when it cannot be asked.
UnicodeString GetHazardClassName(std::int64_t id);

}  // namespace F6500
