#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/rtl/Strings.h"

// Written apart from the add-in's record classes, so that a wrong accessor fails.
namespace host {

enum ClassId : std::int32_t {
    kCustomer = 1,
    kCostCentre = 3,
    kDepartment = 4,
    kLocation = 5,
    kManufacturer = 6,
    kDeviceKind = 8,
    kDeviceType = 9,
    kDevice = 10,
    kReport = 25,
    kReportItem = 27,
    kReportItems = 28,
    kResult = 29,
    kResults = 30,
    kVisualFunction = 47,
    kVisualWorkStep = 48,
    kElectricalFunction = 68,
    kElectricalWorkStep = 69,
    kTestKind = 101,
    kHazardClass = 123,
    kTask = 124,
    kTypeTask = 125,
    kTypeTasks = 126,
    kDueDate = 127,
    kDueDates = 128,
    kEmployee = 130,
    kTaskKind = 272,
    kSnapshot = 346,
};

/// The numbers are the type codes of the field definitions.
enum class ColumnType : std::int32_t { Text = 1, Integer = 3, Boolean = 5, Real = 6, Date = 11, Memo = 16 };

struct Column {
    int field;
    UnicodeString name;
    ColumnType type;
    /// More than 1 makes a run of consecutive fields; the name is then a format for the numbers from `first` on.
    int count = 1;
    int first = 0;
};

/// Leads to the record whose id stands in `column` or, without a column, to a child list.
struct Reference {
    int number;
    ClassId target;
    UnicodeString column = {};
    /// The position of `column` among the class's columns, or -1 without one.
    int slot = -1;
};

/// A column that queries can show, taken from a referenced record.
struct Lookup {
    UnicodeString name;
    UnicodeString sql;
};

/// A table, or a list of the records that belong to one parent. Field 0 is the id; a list has only that, named as the
/// items' column for their parent. Field numbers that no column has read as null.
struct RecordClass {
    ClassId id;
    UnicodeString name;
    std::vector<Column> columns;
    /// Each is a list of column names.
    std::vector<UnicodeString> indexes = {};
    std::vector<Reference> references = {};
    std::vector<Lookup> lookups = {};
    std::optional<ClassId> items = {};
    /// For a list, the position among its items' columns of the one that names their parent.
    int parentSlot = -1;
    /// The position in `columns` of each field, or -1.
    std::vector<int> slots = {};

    int FieldCount() const { return static_cast<int>(slots.size()); }
    const UnicodeString& IdName() const { return columns.front().name; }
    /// These report a misuse when there is none. The add-in has a slot found for each value that it reads or writes.
    int SlotOf(int field) const {
        if (field < 0 || field >= FieldCount() || slots[field] < 0) {
            LacksField(field);
        }
        return slots[field];
    }
    int SlotOf(const UnicodeString& column) const;
    const Reference& ReferenceOf(int number) const;
    /// Selects these columns and lookups, by id with the "unknown" row last.
    UnicodeString SelectSql(const std::vector<UnicodeString>& names) const;

private:
    [[noreturn]] void LacksField(int field) const;
};

std::span<const RecordClass> Schema();
/// Null when there is none.
const RecordClass* FindTable(const UnicodeString& name);
/// Reports a misuse when there is none.
const RecordClass& ClassOf(std::int32_t id);

UnicodeString Quoted(const UnicodeString& name);

/// The statements that make a new database, with the rows that it starts with.
UnicodeString CreationScript(const UnicodeString& language);

}  // namespace host
