#pragma once

class TcxLookupComboBox;
class TDataSource;

namespace F6500 {

/// The host tables that a lookup box can list.
enum class ELookupList { Customers, Devices, DevTypes, Locations, Employees, CostCentres, HazardClasses, TestKinds };

/// Shows the box and lets it list the table, through `source`. The box's key is the host record's id.
/// Errors of the host pass on.
void LoadLookupList(ELookupList list, TcxLookupComboBox& box, TDataSource& source);

}  // namespace F6500
