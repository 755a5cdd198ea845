/*
 * Builds the table of record classes on first use and finds classes, columns and references in it.
 * Classes gives the raw definitions, NumberFields expands runs of fields into single columns and
 * maps each field to its slot, the position in columns, and Schema then ties each list to the
 * column of its items that names the parent. ClassOf and FindTable lead into that one table, so
 * what they return stays valid until the program ends.
 */
#include "standins/host/Schema.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/SysUtils.h"
#include "standins/host/Misuse.h"

namespace host {
namespace {

using enum ColumnType;

// The length of the interval runs. The second run starts ten fields after the first (210 and 220,
// 10 and 20), so with more than 10 they would overlap and NumberFields would cut slots off the
// first.
constexpr int kHazardClasses = 8;

// The only column bears the name of the items' parent column, by which Schema finds parentSlot,
// and its value is the parent's id. TEST_REPORT_ITEMS thus has REPORT_ID as field 0.
RecordClass ListOf(ClassId id, const UnicodeString& name, ClassId items, const UnicodeString& parentColumn) {
    return {.id = id, .name = name, .columns = {{0, parentColumn, Integer}}, .items = items};
}

// clang-format off
std::vector<RecordClass> Classes() {
    // Fields must ascend within a class, as NumberFields relies on it. An index is one string,
    // however many columns it names: C_DEVICE has one over DEV_NO and CUST_ID, C_CUSTOMER two of
    // one column each. The lookups' subqueries call the outer table by its full name, so they need
    // a statement that selects from it without an alias.
    return {
        {kCustomer, u"C_CUSTOMER",
         {{0, u"CUST_ID", Integer}, {1, u"F_ACRONYM", Text}, {2, u"CUST_NO", Text}},
         {u"F_ACRONYM", u"CUST_NO"}},
        {kCostCentre, u"COST_CENTRE",
         {{0, u"COST_CENTRE_ID", Integer}, {2, u"COST_CENTRE_NAME", Text}},
         {u"COST_CENTRE_NAME"}},
        {kDepartment, u"C_DEPARTMENT", {{0, u"K_ID", Integer}, {2, u"F_NAME", Text}}, {u"F_NAME"}},
        {kLocation, u"C_LOCATION", {{0, u"LOCATION_ID", Integer}, {3, u"LOCATION_NAME", Text}}, {u"LOCATION_NAME"}},
        {kManufacturer, u"C_MANUFACTURER", {{0, u"MANUFACTURER_ID", Integer}, {1, u"F_ACRONYM", Text}}},
        {kDeviceKind, u"C_DEV_KIND", {{0, u"DEV_KIND_ID", Integer}, {1, u"DSCR", Text}}},
        {kDeviceType, u"C_DEV_TYPE",
         {{0, u"TYPE_ID", Integer}, {2, u"DEV_KIND_ID", Integer}, {3, u"MANUFACTURER_ID", Integer},
          {4, u"TYPE_NAME", Text}, {5, u"CLASS_EQUIP", Integer}, {208, u"TEST_INTERVAL", Integer},
          {210, u"F_INTERVAL_%d", Integer, kHazardClasses}, {220, u"F_INTERVAL_UNIT_%d", Integer, kHazardClasses}},
         {u"TYPE_NAME, MANUFACTURER_ID"},
         {{0, kDeviceKind, u"DEV_KIND_ID"}, {1, kManufacturer, u"MANUFACTURER_ID"}, {20, kTypeTasks}},
         {{u"L_DEV_KIND", u"SELECT DSCR FROM C_DEV_KIND k WHERE k.DEV_KIND_ID = C_DEV_TYPE.DEV_KIND_ID"},
          {u"L_MANUFACTURER",
           u"SELECT F_ACRONYM FROM C_MANUFACTURER m WHERE m.MANUFACTURER_ID = C_DEV_TYPE.MANUFACTURER_ID"}}},
        {kDevice, u"C_DEVICE",
         {{0, u"DEV_ID", Integer}, {4, u"CUST_ID", Integer}, {5, u"TYPE_ID", Integer}, {8, u"DEV_NO", Text},
          {9, u"SERIAL_NO", Text}, {10, u"LOCATION_ID", Integer}, {11, u"K_DEPARTMENT_ID", Integer},
          {12, u"COST_CENTRE_ID", Integer}, {13, u"F_HAZARD_CLASS", Integer}, {14, u"STATUS", Integer},
          {15, u"LAST_SAFETY_TEST", Date}, {16, u"NEXT_SAFETY_TEST", Date},
          {17, u"F_STATUS_OF_STANDARD_TEST", Integer}, {18, u"F_LAST_STANDARD_TEST", Date},
          {19, u"F_NEXT_STANDARD_TEST", Date}, {20, u"LAST_REPORT_ID", Integer}, {21, u"PREV_REPORT_ID", Integer},
          {22, u"FIRST_REPORT_ID", Integer}},
         {u"DEV_NO, CUST_ID"},
         {{1, kDeviceType, u"TYPE_ID"}, {4, kLocation, u"LOCATION_ID"}, {6, kReport, u"LAST_REPORT_ID"},
          {7, kReport, u"PREV_REPORT_ID"}, {8, kReport, u"FIRST_REPORT_ID"}, {9, kCostCentre, u"COST_CENTRE_ID"},
          {15, kDueDates}},
         {{u"LT_DEV_KIND",
           u"SELECT DSCR FROM C_DEV_TYPE t JOIN C_DEV_KIND USING (DEV_KIND_ID) WHERE t.TYPE_ID = C_DEVICE.TYPE_ID"}}},
        {kReport, u"TEST_REPORT",
         {{0, u"REPORT_ID", Integer}, {1, u"DEV_ID", Integer}, {2, u"REPORT_NO", Text}, {3, u"TEST_DATE", Date},
          {4, u"F_NEXT_TEST_DATE", Date}, {5, u"FINAL_RSLT", Integer}, {6, u"TESTER_NAME", Text},
          {7, u"F_TEST_SESSION", Text}, {8, u"TEST_KIND", Integer}, {9, u"F_TEST_KIND", Text},
          {10, u"TEST_SPEC_NAME", Text}, {11, u"K_TASK_ID", Integer}, {12, u"K_DUE_DATE_ID", Integer},
          {13, u"F_PROTECTED", Boolean}, {14, u"MEMO", Memo}, {20, u"F_TE_MANUFACTURER_%d", Text, 2, 1},
          {24, u"F_TE_TYPE_%d", Text, 2, 1}, {28, u"F_TE_SERIAL_NO_%d", Text, 2, 1}, {32, u"F_USER_DEF_%02d", Text, 2}},
         {u"DEV_ID"},
         {{13, kReportItems}}},
        {kReportItem, u"TEST_REPORT_ITEM",
         {{0, u"ITEM_ID", Integer}, {1, u"REPORT_ID", Integer}, {3, u"FUNC_ID", Integer}, {4, u"NAME", Text},
          {5, u"CAPTION", Text}},
         {u"REPORT_ID"},
         {{3, kResults}}},
        ListOf(kReportItems, u"TEST_REPORT_ITEMS", kReportItem, u"REPORT_ID"),
        {kResult, u"TEST_RSLT",
         {{0, u"RSLT_ID", Integer}, {1, u"ITEM_ID", Integer}, {4, u"UNIT", Text}, {5, u"UPPER_LIMIT", Real},
          {6, u"LOWER_LIMIT", Real}, {7, u"KIND", Integer}, {8, u"SIGN", Text}, {9, u"PRECISION", Integer},
          {10, u"DIGITS", Integer}, {11, u"VALUE", Real}, {14, u"RESULT", Integer}},
         {u"ITEM_ID"}},
        ListOf(kResults, u"TEST_RSLTS", kResult, u"ITEM_ID"),
        {kVisualFunction, u"FUNC_VISUAL_TEST",
         {{0, u"FUNC_ID", Integer}, {1, u"FUNC_NAME", Text}, {2, u"DSCR", Text}, {3, u"QUESTION", Text},
          {4, u"ANSWER", Boolean}},
         {u"FUNC_NAME", u"DSCR"}},
        {kVisualWorkStep, u"WS_VISUAL_TEST",
         {{0, u"WS_ID", Integer}, {1, u"FUNC_ID", Integer}, {2, u"WS_DSCR", Text}},
         {u"WS_DSCR, FUNC_ID"}},
        {kElectricalFunction, u"FUNC_ELEC_SAFETY",
         {{0, u"FUNC_ID", Integer}, {1, u"FUNC_NAME", Text}, {2, u"DSCR", Text}, {3, u"UNIT", Text}},
         {u"FUNC_NAME", u"DSCR"}},
        {kElectricalWorkStep, u"WS_ELEC_SAFETY",
         {{0, u"WS_ID", Integer}, {1, u"FUNC_ID", Integer}, {2, u"WS_DSCR", Text}},
         {u"WS_DSCR, FUNC_ID"}},
        {kTestKind, u"LU_TEST_KIND", {{0, u"LU_NO", Integer}, {1, u"TEXT", Text}}},
        {kHazardClass, u"LU_HAZARD_CLASS", {{0, u"K_ID", Integer}, {1, u"F_TEXT", Text}}},
        {kTask, u"DEVICE_TASK",
         {{0, u"K_ID", Integer}, {1, u"K_TASK_KIND_ID", Integer}, {2, u"F_DSGN", Text}, {3, u"F_AUTO_UPDATE", Integer},
          {10, u"F_INTERVAL_%d", Integer, kHazardClasses}, {20, u"F_INTERVAL_UNIT_%d", Integer, kHazardClasses}},
         {},
         {{2, kTaskKind, u"K_TASK_KIND_ID"}}},
        {kTypeTask, u"DEV_TYPE_TASK",
         {{0, u"K_ID", Integer}, {1, u"TYPE_ID", Integer}, {2, u"K_TASK_ID", Integer}},
         {u"TYPE_ID"},
         {{1, kTask, u"K_TASK_ID"}}},
        ListOf(kTypeTasks, u"DEV_TYPE_TASKS", kTypeTask, u"TYPE_ID"),
        {kDueDate, u"DEVICE_DUE_DATE",
         {{0, u"K_ID", Integer}, {1, u"DEV_ID", Integer}, {2, u"K_TASK_KIND_ID", Integer}, {3, u"K_TASK_ID", Integer},
          {4, u"F_DATE", Date}, {5, u"F_LAST_DATE", Date}, {6, u"F_STATUS", Integer}, {7, u"F_USER_STATUS", Text}},
         {u"DEV_ID"},
         {{0, kDevice, u"DEV_ID"}}},
        ListOf(kDueDates, u"DEVICE_DUE_DATES", kDueDate, u"DEV_ID"),
        {kEmployee, u"TE_EMPLOYEE",
         {{0, u"K_ID", Integer}, {1, u"F_FIRST_NAME", Text}, {2, u"F_LAST_NAME", Text}, {5, u"F_NO", Text}},
         {u"F_LAST_NAME", u"F_NO"}},
        {kTaskKind, u"DEVICE_TASK_KIND", {{0, u"K_ID", Integer}, {1, u"F_DSGN", Text}}},
        {kSnapshot, u"SNAPSHOT_DEVICE",
         {{0, u"K_ID", Integer}, {1, u"REPORT_ID", Integer}, {2, u"DEV_NO", Text}, {3, u"CUSTOMER", Text},
          {4, u"TYPE_NAME", Text}, {5, u"LOCATION_NAME", Text}}},
    };
}
// clang-format on

void NumberFields(RecordClass& type) {
    // The columns are moved out and rebuilt one by one: field 210 of C_DEV_TYPE with count 8
    // becomes F_INTERVAL_0 to F_INTERVAL_7 in fields 210 to 217. A run whose first is 1 counts
    // from there, so fields 24 and 25 of TEST_REPORT are F_TE_TYPE_1 and F_TE_TYPE_2.
    for (const Column& run : std::exchange(type.columns, {})) {
        // Fills the gap before this field with -1: fields 0 and 2 of COST_CENTRE give the slots 0,
        // -1, 1. A field below the current size would shorten the map instead and lose slots.
        type.slots.resize(run.field, -1);
        for (int i = 0; i < run.count; ++i) {
            type.slots.push_back(static_cast<int>(type.columns.size()));
            type.columns.push_back({run.field + i, FormatString(run.name.c_str(), run.first + i), run.type});
        }
    }
    // Resolved after the loop above, since expanding a run shifts the columns behind it.
    // References to lists have no column and keep -1.
    for (Reference& reference : type.references) {
        reference.slot = reference.column.IsEmpty() ? -1 : type.SlotOf(reference.column);
    }
}

}  // namespace

void RecordClass::LacksField(int field) const {
    ReportMisuse(name + u" has no field " + IntToStr(field) + u".");
}

int RecordClass::SlotOf(const UnicodeString& column) const {
    const auto found = std::ranges::find(columns, column, &Column::name);
    if (found == columns.end()) {
        ReportMisuse(name + u" has no column " + column + u".");
    }
    return static_cast<int>(found - columns.begin());
}

// Goes by the reference's number, not its position: number 4 of C_DEVICE is the second in its
// list.
const Reference& RecordClass::ReferenceOf(int number) const {
    const auto found = std::ranges::find(references, number, &Reference::number);
    if (found == references.end()) {
        ReportMisuse(name + u" has no reference " + IntToStr(number) + u".");
    }
    return *found;
}

// For TYPE_NAME and L_DEV_KIND of C_DEV_TYPE this selects the quoted column, then the lookup's
// subquery in parentheses under its name. At least one name is needed, because SELECT is written
// with the first.
UnicodeString RecordClass::SelectSql(const std::vector<UnicodeString>& names) const {
    UnicodeString sql;
    for (const UnicodeString& column : names) {
        const auto lookup = std::ranges::find(lookups, column, &Lookup::name);
        sql += sql.IsEmpty() ? u"SELECT " : u", ";
        sql += lookup == lookups.end() ? Quoted(columns[SlotOf(column)].name) : u"(" + lookup->sql + u") AS " + column;
    }
    // The comparison sorts first and is false for ordinary ids, so 1, 2 and -1 come out in that
    // order.
    return sql + u" FROM " + name + u" ORDER BY " + IdName() + u" < 0, " + IdName();
}

std::span<const RecordClass> Schema() {
    // Const and static, so the classes never move once built. Records keep pointers to them, and a
    // parent's child list is found by comparing the address of its class.
    static const std::vector<RecordClass> schema = [] {
        std::vector<RecordClass> classes = Classes();
        std::ranges::for_each(classes, NumberFields);
        for (RecordClass& list : classes) {
            if (list.items) {
                // All classes are numbered by now, so the slot counts expanded columns. For
                // TEST_REPORT_ITEMS the column is REPORT_ID, slot 1 of TEST_REPORT_ITEM.
                const RecordClass& items = *std::ranges::find(classes, *list.items, &RecordClass::id);
                list.parentSlot = items.SlotOf(list.IdName());
            }
        }
        return classes;
    }();
    return schema;
}

const RecordClass* FindTable(const UnicodeString& name) {
    const auto schema = Schema();
    const auto found = std::ranges::find(schema, name, &RecordClass::name);
    // Lists are not tables: TEST_REPORT_ITEMS gives null just as an unknown name does.
    return found == schema.end() || found->items ? nullptr : &*found;
}

const RecordClass& ClassOf(std::int32_t id) {
    // Asked for each record that the add-in makes, and each reference that it follows.
    static const std::vector<const RecordClass*> byId = [] {
        std::vector<const RecordClass*> classes;
        for (const RecordClass& type : Schema()) {
            // Grows to take this id and never shrinks, so the order of the classes does not
            // matter. New places start as null; the highest id, 346, makes 347 of them.
            classes.resize(std::max<std::size_t>(classes.size(), type.id + 1));
            classes[type.id] = &type;
        }
        return classes;
    }();
    // Negative ids, ids past the end and gaps such as 2 all end as null.
    const RecordClass* found = id >= 0 && id < std::ssize(byId) ? byId[id] : nullptr;
    if (!found) {
        ReportMisuse(u"There is no record class " + IntToStr(id) + u".");
    }
    return *found;
}

// Makes a delimited SQL identifier, so that a column named like a keyword, such as PRECISION in
// TEST_RSLT, can be selected. The name goes in unaltered and must have no double quote of its own.
UnicodeString Quoted(const UnicodeString& name) {
    return u'"' + name + u'"';
}

}  // namespace host
