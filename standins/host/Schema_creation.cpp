#include "platform/rtl/SysUtils.h"
#include "standins/host/Schema.h"

namespace host {
namespace {

// The generators start at 0 because Storage adds one before it hands a number out: the first
// CUST_NO is 1.
constexpr char16_t kCommonRows[] =
    uR"(
CREATE TABLE GENERATOR (NAME TEXT PRIMARY KEY, VALUE INTEGER NOT NULL) WITHOUT ROWID;
INSERT INTO GENERATOR VALUES ('CUST_NO', 0), ('REPORT_NO', 0);
CREATE TABLE SP_GET_COUNTRY (CODE INTEGER NOT NULL);
INSERT INTO LU_TEST_KIND VALUES (1, 'VDE 0701/0702'), (2, 'VDE 0751'), (3, 'DGUV V3'), (4, 'DIN EN 50678 (VDE 0701)');
INSERT INTO TE_EMPLOYEE VALUES (1, 'Erika', 'Mustermann', 'E1'), (2, 'John', 'Smith', 'E2');
)";

// Inserts without a column list follow the schema's column order, so a column added there breaks
// them.
constexpr char16_t kGermanRows[] =
    uR"(
INSERT INTO SP_GET_COUNTRY VALUES (276);
INSERT INTO C_CUSTOMER VALUES (-1, 'Unbekannt', '0');
INSERT INTO COST_CENTRE VALUES (1, 'Verwaltung'), (2, 'Werkstatt'), (3, 'Lager');
INSERT INTO DEVICE_TASK_KIND VALUES (1, 'Elektrische Prüfung'), (2, 'Wartung');
INSERT INTO LU_HAZARD_CLASS SELECT value, 'Gefährdungsklasse ' || value FROM json_each('[0, 1, 2, 3, 4, 5, 6, 7]');
)";

constexpr char16_t kEnglishRows[] =
    uR"(
INSERT INTO SP_GET_COUNTRY VALUES (826);
INSERT INTO C_CUSTOMER VALUES (-1, 'Unknown', '0');
INSERT INTO COST_CENTRE VALUES (1, 'Office'), (2, 'Workshop'), (3, 'Stores');
INSERT INTO DEVICE_TASK_KIND VALUES (1, 'Electrical test'), (2, 'Maintenance');
INSERT INTO LU_HAZARD_CLASS SELECT value, 'Hazard class ' || value FROM json_each('[0, 1, 2, 3, 4, 5, 6, 7]');
)";

// These are named as the unknown customer is.
constexpr char16_t kUnknownRows[] =
    uR"(
INSERT INTO C_MANUFACTURER SELECT -1, F_ACRONYM FROM C_CUSTOMER;
INSERT INTO C_DEV_KIND SELECT -1, F_ACRONYM FROM C_CUSTOMER;
INSERT INTO C_DEV_TYPE (TYPE_ID, DEV_KIND_ID, MANUFACTURER_ID, TYPE_NAME, CLASS_EQUIP, TEST_INTERVAL)
    SELECT -1, -1, -1, F_ACRONYM, 0, 12 FROM C_CUSTOMER;
)";

// SQLite gives BOOLEAN and DATETIME numeric affinity; only the exact word INTEGER makes a primary
// key an alias of the rowid.
const char16_t* SqlType(ColumnType type) {
    switch (type) {
        case ColumnType::Integer: return u"INTEGER";
        case ColumnType::Boolean: return u"BOOLEAN";
        case ColumnType::Real: return u"REAL";
        case ColumnType::Date: return u"DATETIME";
        default: return u"TEXT";
    }
}

UnicodeString CreateTable(const RecordClass& table) {
    UnicodeString sql = u"CREATE TABLE " + table.name;
    for (const Column& column : table.columns) {
        // Field 0 must be the first column, as it also opens the bracket.
        const bool isId = column.field == 0;
        sql += (isId ? u" (" : u", ") + Quoted(column.name) + u" " + SqlType(column.type);
        sql += isId ? u" PRIMARY KEY" : u"";
    }
    sql += u");\n";
    int number = 0;
    for (const UnicodeString& index : table.indexes) {
        // Numbering from 1 keeps names distinct: the second index of C_DEVICE becomes C_DEVICE_2.
        sql += u"CREATE INDEX " + table.name + u"_" + IntToStr(++number);
        sql += u" ON " + table.name + u" (" + index + u");\n";
    }
    return sql;
}

}  // namespace

UnicodeString CreationScript(const UnicodeString& language) {
    UnicodeString script;
    for (const RecordClass& type : Schema()) {
        if (!type.items) {
            script += CreateTable(type);
        }
    }
    // Any language but en_GB gets German rows. The unknown rows come last: they copy the name from
    // C_CUSTOMER, which must hold just one row by then, or id -1 would repeat.
    return script + kCommonRows + (language == u"en_GB" ? kEnglishRows : kGermanRows) + kUnknownRows;
}

}  // namespace host
