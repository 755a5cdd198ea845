/*
 * Checks the add-in's record classes against the host's SQLite tables. Records are made or loaded
 * through an AwCDatabase, which caches them and runs the transaction; the tests then compare what
 * the accessors show with what plain SQL finds after a commit. The fixture opens the first
 * transaction, and a test that goes on after Commit or Rollback has to start the next one itself.
 * ClearCaches ends the objects made so far, so it comes before a load that is to show the stored
 * row. The tests at the end take the host's object table, its storage and the key classes by
 * themselves.
 */
#include <cmath>
#include <set>

#include "BTL/streams/BTL_STRM_AStream.h"
#include "hostlink/AW_Database.h"
#include "hostlink/AW_RO_Copier.h"
#include "hostlink/AW_RO_Cursor.h"
#include "hostlink/AW_RO_ObjectDef.h"
#include "hostlink/AW_UTL_i18n.h"
#include "hostlink/records/XQRO_Classes.h"
#include "hostlink/records/XQRO_Database.h"
#include "tests/support/Folders.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/Testing.h"

namespace {

using namespace XQRO;
using AW::CRoFieldNos;
using AW::CRoKey;

// The first two number references and lists, for GetObject; the other two number fields, for
// SetString and SetFloat. The two kinds are counted apart, so a number means something only
// together with the call that takes it.
constexpr int kReportItems = 13;
constexpr int kItemResults = 3;
constexpr int kItemName = 4;
constexpr int kResultValue = 11;

class Records : public testing::Test {
protected:
    // Saving outside a transaction raises, so each test begins inside one.
    Records() { database.StartTransaction(); }

    AW::ARoObject* Load(EClass classId, std::int64_t id) {
        // Field 0 is the record's own id. A record that is still cached comes back as the same
        // object, and an id without a row gives null.
        return database.LoadRecord(classId, CRoKey(id), CRoFieldNos(0));
    }

    GRef<AwCDevice> SaveDevice(const AnsiString& number, std::int64_t customer = 1) {
        const GRef<AwCDevice> device = database.CreateRecord(kAwCDevice);
        device->Set_DEV_NO(number);
        device->Set_CUST_ID(customer);
        EXPECT_TRUE(device->Save());
        return device;
    }

    /// With one item and one result for each name.
    GRef<AwCTestReport> SaveReport(std::int64_t device, const std::vector<UnicodeString>& names = {}) {
        const GRef<AwCTestReport> report = database.CreateRecord(kAwCTestReport);
        report->Set_DEV_ID(device);
        for (const UnicodeString& name : names) {
            const GRef<AwCTestReportItem> item = database.CreateRecord(kAwCTestReportItem);
            // Item and result join their lists before anything is saved. The one Save on the
            // report below then stores them too, and gives them their ids.
            GRef<AW::CRoContainer>(report->GetObject(kReportItems))->AddItem(item);
            item->SetString(kItemName, name);
            AW::ARoObject* result = database.CreateRecord(kAwCTestRslt);
            GRef<AW::CRoContainer>(item->GetObject(kItemResults))->AddItem(result);
            // Half the length of the name, so a result can be traced to its item: "bb" gives 1.0,
            // "ccc" gives 1.5.
            result->SetFloat(kResultValue, name.Length() / 2.0);
        }
        EXPECT_TRUE(report->Save());
        return report;
    }

    std::string Results() const {
        // One line for each pair of item and result. The join drops an item that has no result.
        return linked.Query("SELECT REPORT_ID, NAME, VALUE FROM TEST_REPORT_ITEM JOIN TEST_RSLT USING (ITEM_ID)");
    }

    // Stands before the database, so the host is there first and goes last.
    test::LinkedHost linked;
    AwCDatabase database;
};

// Takes the writing method as a pointer to member, so that WriteKey and WriteFields share one
// helper.
std::string Dumped(const AW::ARoObject* object, void (AW::ARoObject::*write)(BTL::COutStream&) const) {
    TMemoryStream bytes;
    BTL::COutStream stream(&bytes, BTL::ssCurrent);
    (object->*write)(stream);
    // Writing leaves the position at the end, so it goes back to 0 before the bytes are loaded.
    return BTL::LoadStringFromStream((bytes.setPosition(0), &bytes)).c_str();
}

TEST_F(Records, EachTypeOfValueReachesItsColumnAndReadsBack) {
    const TDateTime when = EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 58, 0);
    const GRef<AwCTestReport> report = database.CreateRecord(kAwCTestReport);
    // 1 << 40 is 1099511627776, so an id cut to 32 bits on its way would show as 0.
    report->Set_DEV_ID(std::int64_t{1} << 40);
    // The ü is one byte in the 8-bit code page, and the query gives it back as UTF-8. The quotes
    // would end an SQL text that was put together without care for them.
    report->Set_TESTER_NAME("M\xFCller 'x'");
    report->Set_TEST_DATE(when);
    report->Set_F_NEXT_TEST_DATE(when);
    // A date of 0 means no date: it takes the value set before it back, is stored as NULL and
    // reads as 0 again.
    report->Set_F_NEXT_TEST_DATE(0);
    report->Set_F_PROTECTED(true);
    report->Set_MEMO("memo");
    // The index counts from 0 but the column names from 1, so index 1 reaches F_TE_TYPE_2.
    report->Set_F_TE_TYPE(1, "second");
    ASSERT_TRUE(report->Save());
    database.Commit();
    EXPECT_EQ(linked.Query("SELECT REPORT_ID, DEV_ID, TESTER_NAME, TEST_DATE, F_NEXT_TEST_DATE IS NULL, F_PROTECTED,"
                           "MEMO, F_TE_TYPE_2 FROM TEST_REPORT"),
              "1|1099511627776|Müller 'x'|2024-02-29 23:59:58|1|1|memo|second");

    // Otherwise Load would hand back the object that was just saved, and nothing would have been
    // read from the table.
    database.ClearCaches();
    const GRef<AwCTestReport> loaded = Load(kAwCTestReport, 1);
    EXPECT_EQ(loaded->Get_DEV_ID(), std::int64_t{1} << 40);
    // The column holds the time as text to the second, and it must come back as the very same
    // double.
    EXPECT_EQ(double{loaded->Get_TEST_DATE()}, double{when});
    EXPECT_EQ(double{loaded->Get_F_NEXT_TEST_DATE()}, 0);
    EXPECT_EQ(loaded->GetAString(loaded->GetFieldNo(u"TESTER_NAME")), "M\xFCller 'x'");
}

// The host's schema is written apart from the catalogue, and refuses a wrong name, type or reference.
TEST_F(Records, EveryAccessorOfTheCatalogueFitsTheHostsSchema) {
    std::set<std::int32_t> tables;
    for (const host::RecordClass& type : host::Schema()) {
        // A class with items is a list and has no row of its own, so no record is made for it
        // below.
        if (!type.items) {
            tables.insert(type.id);
        }
    }
    // clang-format off
#define XQRO_GET(Type, name) record->Get_##name();
// The catalogue included below is a list of macro calls, and these definitions turn it into test
// code: getters and setters are called once on a new record, so a wrong column name or type
// raises.
#define XQRO_SET(Type, name) record->Set_##name({});
#define XQRO_GET_RUN(Type, name, suffix) record->Get_##name(7);
#define XQRO_SET_RUN(Type, name, suffix) record->Set_##name(0, {});
// References and lists are not followed. Only the number of the class they lead to is compared
// with the host's schema.
#define XQRO_GET_REF(no, Target) EXPECT_EQ(type.ReferenceOf(no).target, int{k##Target});
#define XQRO_SET_REF XQRO_GET_REF
#define XQRO_GET_LIST XQRO_GET_REF
#define XQRO_GET_ITEM(Target) EXPECT_EQ(*type.items, int{k##Target});
// A base class has no id, so no record can be made of it. Its accessors go into a generic lambda
// instead, which is called after the include with records of classes derived from it.
#define XQRO_BASE(Name, Base, ...) \
    [[maybe_unused]] const auto try##Name = []([[maybe_unused]] auto record) { __VA_ARGS__ };
// An entry without accessors expands to nothing. For a list class record stays null, which works
// as long as such an entry names only its item class.
#define XQRO_CLASS(id, Name, Base, ...) \
    __VA_OPT__({ \
        SCOPED_TRACE(#Name); \
        [[maybe_unused]] const host::RecordClass& type = host::ClassOf(id); \
        [[maybe_unused]] const GRef<Name> record = tables.contains(id) ? database.CreateRecord(id) : nullptr; \
        __VA_ARGS__ \
    })
#include "hostlink/records/XQRO_Catalogue.inc"
    // clang-format on
    tryAwADueDate(GRef<AwADueDate>(database.CreateRecord(kAwCDeviceDueDate)));
    tryAwATask(GRef<AwATask>(database.CreateRecord(kAwCDeviceTask)));
    tryAwATaskKind(GRef<AwATaskKind>(database.CreateRecord(kAwCDeviceTaskKind)));
    for (const EClass classId : {kAwCFuncElecSafety, kAwCFuncVisualTest}) {
        tryAwAFunc(GRef<AwAFunc>(database.CreateRecord(classId)));
    }
    for (const EClass classId : {kAwCWsElecSafety, kAwCWsVisualTest}) {
        tryAwAWS(GRef<AwAWS>(database.CreateRecord(classId)));
    }
}

TEST_F(Records, TheFactoryMakesTheClassOfAnIdAndAccessorsNeedNone) {
    int made = 0;
    // These are 587 ids, of which 549 make an object. The other 38 must give null and not raise.
    for (std::int32_t classId = -1; classId <= 585; ++classId) {
        // Unlike a record from CreateRecord, the object belongs to the caller, who has to delete
        // it.
        made += std::unique_ptr<AW::ARoObject>(database.CreateObject(classId)) != nullptr;
    }
    EXPECT_EQ(made, 549);
    EXPECT_NE(dynamic_cast<AwCDeviceDueDate*>(database.CreateRecord(127)), nullptr);

    AW::CRoDatabase plain;
    const GRef<AwCFuncElecSafety> function = plain.CreateRecord(kAwCFuncElecSafety);
    // The plain database makes no AwCFuncElecSafety, yet the accessors below work on what it made.
    // They must therefore not rely on members or virtual methods of the derived class.
    EXPECT_EQ(dynamic_cast<AwAFunc*>(static_cast<AW::ARoObject*>(function)), nullptr);
    function->Set_FUNC_NAME("Riso");
    ASSERT_TRUE(function->Save());
    EXPECT_EQ(function->Get_FUNC_ID(), 1);
    // An empty reference raises instead of following a null pointer.
    EXPECT_THROW(GRef<AwCDevice>()->Get_DEV_ID(), Exception);
}

TEST_F(Records, EveryKeyOfTheAddInFindsByNumberWhatWasWrittenByNameThroughAnIndex) {
    const struct {
        EClass classId;
        std::vector<std::pair<int, UnicodeString>> key;
    } keys[] = {
        {kAwCCustomer, {{1, u"F_ACRONYM"}}},
        {kAwCCustomer, {{2, u"CUST_NO"}}},
        {kAwCCostCentre, {{2, u"COST_CENTRE_NAME"}}},
        {kAwCDepartment, {{2, u"F_NAME"}}},
        {kAwCLocation, {{3, u"LOCATION_NAME"}}},
        {kAwCDevType, {{4, u"TYPE_NAME"}}},
        {kAwCDevType, {{4, u"TYPE_NAME"}, {3, u"MANUFACTURER_ID"}}},
        {kAwCDevice, {{8, u"DEV_NO"}, {4, u"CUST_ID"}}},
        {kAwCTestReport, {{1, u"DEV_ID"}}},
        {kAwCFuncElecSafety, {{1, u"FUNC_NAME"}}},
        {kAwCFuncVisualTest, {{2, u"DSCR"}}},
        {kAwCWsElecSafety, {{2, u"WS_DSCR"}, {1, u"FUNC_ID"}}},
        {kAwCWsVisualTest, {{2, u"WS_DSCR"}}},
        {kAwCEmployee, {{2, u"F_LAST_NAME"}}},
        {kAwCEmployee, {{5, u"F_NO"}}},
    };
    for (const auto& [classId, columns] : keys) {
        SCOPED_TRACE(ToUtf8(columns.front().second));
        // A blank record is stored first, so that a search which ignores its key would find
        // something.
        database.CreateRecord(classId)->Save();
        AW::ARoObject* record = database.CreateRecord(classId);
        CRoKey key;
        CRoFieldNos fields;
        // The 8-bit column cannot hold the last letter.
        const UnicodeString text = u"Gerät Ж";
        for (const auto& [field, name] : columns) {
            fields << field;
            // Columns that end in _ID get the number 7, the others the text, and the key gets the
            // same value in the same order as the field numbers.
            if (name.EndsWith(u"_ID")) {
                record->SetInt64(record->GetFieldNo(name), 7);
                key << 7;
            } else {
                record->SetAString(record->GetFieldNo(name), AnsiString(text));
                // The key keeps the full text, while the record got its 8-bit form. The search
                // succeeds only if the key goes through the same conversion as the column.
                key << text;
            }
        }
        // The record is filled in but not saved, and a search must not find it yet.
        EXPECT_EQ(database.LoadRecord(classId, key, fields), nullptr);
        record->Save();
        EXPECT_EQ(database.LoadRecord(classId, key, fields), record);
        // One field number more than the key has values finds nothing, and does not raise.
        EXPECT_EQ(database.LoadRecord(classId, key, fields << 0), nullptr);
    }
    // None of the searches may have gone through a table row by row, so a key added to this list
    // needs an index in the host's schema.
    EXPECT_EQ(linked.host.storage.ScannedRows(), 0);
}

TEST_F(Records, SavingGivesIdsFromOneAndSavesTheChildLists) {
    const GRef<AwCCustomer> customer = database.CreateRecord(kAwCCustomer);
    customer->Save();
    EXPECT_EQ(customer->Get_CUST_ID(), 1) << "0 would mean none";

    // The report was saved in SaveReport already. Saving it once more must not store its items and
    // results a second time, which the three lines below prove.
    SaveReport(1, {u"a", u"bb"})->Save();
    SaveReport(1, {u"ccc"});
    database.Commit();
    EXPECT_EQ(Results(), "1|a|0.5\n1|bb|1.0\n2|ccc|1.5");

    // The list has to be read from the tables now, with its items in the order in which they were
    // added.
    database.ClearCaches();
    const GRef<AW::CRoContainer> items = GRef<AW::CRoRecord>(Load(kAwCTestReport, 1))->GetObject(kReportItems);
    ASSERT_EQ(items->GetCount(), 2);
    EXPECT_EQ(items->GetItem(1)->GetString(kItemName), u"bb");
    // An index past the end gives null.
    EXPECT_EQ(items->GetItem(2), nullptr);
}

TEST_F(Records, SavingAStoredRecordAgainWritesEachColumnThatWasSetAndKeepsTheOthers) {
    const GRef<AwCDevice> device = SaveDevice("A", 5);
    device->Set_SERIAL_NO("S");
    device->Set_F_HAZARD_CLASS(2);
    ASSERT_TRUE(device->Save());
    const auto stored = [this] {
        return linked.Query("SELECT DEV_ID, CUST_ID, DEV_NO, SERIAL_NO, F_HAZARD_CLASS, LOCATION_ID FROM C_DEVICE");
    };
    // Set in another order than the table's, and one of them back to what it was.
    device->Set_LOCATION_ID(9);
    device->Set_DEV_NO("B");
    device->Set_CUST_ID(7);
    device->Set_CUST_ID(5);
    ASSERT_TRUE(device->Save());
    // Clear stores NULL, which the query shows as nothing between two bars; the columns set
    // earlier keep their values.
    device->Clear(device->GetFieldNo(u"SERIAL_NO"));
    ASSERT_TRUE(device->Save());
    database.Commit();
    EXPECT_EQ(stored(), "1|5|B||2|9");
}

TEST_F(Records, SavingAStoredRecordWritesItsWholeRowOverWhatOthersChangedMeanwhile) {
    const GRef<AwCDevice> device = SaveDevice("A", 5);
    database.Commit();
    const auto stored = [this] { return linked.Query("SELECT DEV_ID, CUST_ID, DEV_NO, SERIAL_NO FROM C_DEVICE"); };
    // The indexed number and customer, or a column beside them, or both.
    for (const std::string meanwhile :
         {"DEV_NO = 'B'", "CUST_ID = 6", "SERIAL_NO = 'T'", "DEV_NO = NULL, CUST_ID = 6"}) {
        SCOPED_TRACE(meanwhile);
        // Changes the row by plain SQL, without the record's knowledge: the object still holds
        // number A and customer 5.
        linked.Query("UPDATE C_DEVICE SET " + meanwhile);
        database.StartTransaction();
        // The text of the case serves as the serial number, so each save has a change to write and
        // its result can be told from the one before.
        device->Set_SERIAL_NO(meanwhile.c_str());
        ASSERT_TRUE(device->Save());
        database.Commit();
        // Number and customer are back at A and 5 although only the serial number was set, so the
        // save wrote the columns it had not been asked to change as well.
        EXPECT_EQ(stored(), "1|5|A|" + meanwhile);
        // Found through the index of both.
        EXPECT_EQ(database.LoadRecord(kAwCDevice, CRoKey(u"A") << std::int64_t{5}, CRoFieldNos(8) << 4), device);
    }
}

TEST_F(Records, ReferencesAndListsFollowTheSavedIds) {
    const GRef<AwCDevice> device = SaveDevice("A");
    device->Set_LOCATION_ID(0);
    device->Set_TYPE_ID(-1);
    // An id of 0 refers to nothing. The row with id -1 is there without the test having stored it,
    // and its own references can be followed.
    EXPECT_FALSE(device->GetRef4());
    EXPECT_EQ(device->GetRef1()->GetRef1()->Get_F_ACRONYM(), "Unknown");
    // Setting a reference stores the id of the target, so the report is saved first and has one.
    // Null takes the reference away again.
    device->SetRef6(SaveReport(1));
    EXPECT_EQ(device->GetRef6()->Get_REPORT_ID(), 1);
    device->SetRef6(nullptr);
    EXPECT_FALSE(device->GetRef6());

    // The list is read while it is still empty. The due date saved after that must appear in it
    // all the same.
    EXPECT_EQ(device->GetList15()->GetCount(), 0);
    const GRef<AwCDeviceDueDate> dueDate = database.CreateRecord(kAwCDeviceDueDate);
    dueDate->SetRef0(device);
    dueDate->Save();
    EXPECT_EQ(device->GetList15()->GetCount(), 1);
    // The due date is in the list already, and must not count twice.
    device->GetList15()->AddItem(dueDate);
    EXPECT_EQ(device->GetList15()->GetCount(), 1);
}

TEST_F(Records, AfterARollbackNoRecordShowsUndoneData) {
    const GRef<AwCDevice> kept = SaveDevice("kept");
    database.Commit();

    database.StartTransaction();
    kept->Set_DEV_NO("undone");
    // Fetched before the rollback and looked at after it, so the list object in hand must be put
    // right, not just a newly loaded one.
    const GRef<AwCDeviceDueDates> dueDates = kept->GetList15();
    dueDates->AddItem(database.CreateRecord(kAwCDeviceDueDate));
    kept->Save();
    const GRef<AwCDevice> inserted = SaveDevice("inserted");
    database.Rollback();
    // No transaction is open any more; this second call must change nothing.
    database.Rollback();

    EXPECT_EQ(kept->Get_DEV_NO(), "kept");
    EXPECT_EQ(dueDates->GetCount(), 0);
    // The object outlives its row, and the id 0 says that it is not stored.
    EXPECT_EQ(inserted->Get_DEV_ID(), 0);
    EXPECT_EQ(Load(kAwCDevice, 2), nullptr);
    database.StartTransaction();
    SaveDevice("next");
    // The undone device had id 2 after the kept one with 1. The number is free again, and the next
    // device gets it.
    EXPECT_EQ(GRef<AwCDevice>(Load(kAwCDevice, 2))->Get_DEV_NO(), "next");
}

TEST_F(Records, ARollbackReadsAgainWhatTheTransactionLoadedOnlyWhenItWrote) {
    SaveDevice("kept");
    database.Commit();
    const auto rollback = [this] {
        // The number of statements that a rollback runs tells whether it read any records again.
        const std::int64_t before = linked.host.storage.Statements();
        database.Rollback();
        return linked.host.storage.Statements() - before;
    };
    database.StartTransaction();
    // The cost of ending a transaction in which nothing happened, against which the two cases
    // below are measured.
    const std::int64_t bare = rollback();

    // Loaded after its row was changed, by another object that the cleared caches took.
    database.StartTransaction();
    const GRef<AwCDevice> changed = Load(kAwCDevice, 1);
    changed->Set_DEV_NO("undone");
    changed->Save();
    database.ClearCaches();
    const GRef<AwCDevice> loaded = Load(kAwCDevice, 1);
    EXPECT_EQ(loaded->Get_DEV_NO(), "undone");
    // This transaction wrote, so the loaded record may show undone data and has to be read again,
    // which takes more statements.
    EXPECT_GT(rollback(), bare);
    EXPECT_EQ(loaded->Get_DEV_NO(), "kept");

    database.ClearCaches();
    database.StartTransaction();
    const GRef<AwCDevice> read = Load(kAwCDevice, 1);
    // This one only read. The record cannot be out of date, so the rollback costs no more than an
    // empty one.
    EXPECT_EQ(rollback(), bare);
    EXPECT_EQ(read->Get_DEV_NO(), "kept");
}

TEST_F(Records, ARecordKeptAcrossClearingTheCachesRaisesAndTouchesNoNewOne) {
    const GRef<AwCDevice> kept = SaveDevice("kept");
    database.ClearCaches();
    // New objects take the memory of the freed ones.
    std::vector<GRef<AwCDevice>> fresh;
    // Several objects raise the chance that one lands at the old address of the kept record, where
    // a stale pointer would reach it unnoticed.
    for (int i = 0; i < 8; ++i) {
        fresh.push_back(database.CreateRecord(kAwCDevice));
        fresh.back()->Save();
    }

    EXPECT_THROW(kept->Set_DEV_NO("lost"), Exception);
    EXPECT_THROW(kept->Get_DEV_ID(), Exception);
    const GRef<AwCDeviceDueDate> dueDate = database.CreateRecord(kAwCDeviceDueDate);
    // Passing the stale record on as an argument must raise too, not just calling it.
    EXPECT_THROW(dueDate->SetRef0(kept), Exception);
    for (const GRef<AwCDevice>& device : fresh) {
        // Had the "lost" above gone through to one of the new objects, it would show up here.
        EXPECT_EQ(device->Get_DEV_NO(), "");
    }
    EXPECT_EQ(GRef<AwCDevice>(Load(kAwCDevice, 1))->Get_DEV_NO(), "kept");
}

TEST_F(Records, RecordsAndListsMadeAfterClearingTheCachesStartBlank) {
    // Fills a report, two items and two results with values. Objects that are used again after the
    // clearing could carry these into new records.
    const GRef<AwCTestReport> old = SaveReport(SaveDevice("old")->Get_DEV_ID(), {u"first", u"second"});
    database.ClearCaches();
    EXPECT_THROW(old->Get_DEV_ID(), Exception);

    // The second round meets the objects that the first one left, which were made but not saved.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const GRef<AwCTestReport> report = database.CreateRecord(kAwCTestReport);
        for (int field = 0; field < report->GetFieldCount(); ++field) {
            EXPECT_TRUE(report->IsNull(field)) << field;
        }
        const GRef<AW::CRoContainer> items = report->GetObject(kReportItems);
        EXPECT_EQ(items->GetCount(), 0);
        const GRef<AwCTestReportItem> item = database.CreateRecord(kAwCTestReportItem);
        EXPECT_TRUE(item->IsNull(kItemName));
        EXPECT_EQ(GRef<AW::CRoContainer>(item->GetObject(kItemResults))->GetCount(), 0);
        database.ClearCaches();
    }
    database.Commit();
    // The blank records were not saved, so only the old report is stored: "first" has 5 letters
    // and gives 2.5, "second" has 6 and gives 3.0.
    EXPECT_EQ(Results(), "1|first|2.5\n1|second|3.0");
}

TEST_F(Records, GeneratedNumbersFollowOnAndARollbackTakesThemBack) {
    const auto stored = [this] { return linked.Query("SELECT group_concat(VALUE) FROM GENERATOR ORDER BY NAME"); };
    EXPECT_EQ(database.GenTestReportNo(1), u"000001");
    EXPECT_EQ(database.GenTestReportNo(1), u"000002");
    EXPECT_EQ(database.GenCustNo(), u"000001");
    database.Commit();
    // Customers and reports count apart: one number was taken for a customer and two for a report.
    EXPECT_EQ(stored(), "1,2");

    database.StartTransaction();
    EXPECT_EQ(database.GenTestReportNo(1), u"000003");
    database.Rollback();
    // The number 3 was undone and is given out again. No transaction is open at this point, and
    // the query below finds the number stored without a commit.
    EXPECT_EQ(database.GenTestReportNo(1), u"000003");
    EXPECT_EQ(stored(), "1,3");
    database.StartTransaction();
    EXPECT_EQ(database.GenTestReportNo(1), u"000004");
    database.Commit();
    EXPECT_EQ(stored(), "1,4");
}

TEST_F(Records, ErrorsAndRefusalsReachTheAddIn) {
    const GRef<AwCDevice> device = SaveDevice("A");
    database.Commit();
    EXPECT_THROW(SaveDevice("outside a transaction"), Exception);
    // Field 8 is the device number, a text, and takes no float. Field 0 is the record's own id,
    // which a caller may not set.
    EXPECT_THROW(device->SetFloat(8, 1), Exception);
    EXPECT_THROW(device->SetInt64(0, 5), Exception);
    EXPECT_THROW(device->GetInt64(999), Exception);
    EXPECT_THROW(device->GetFieldNo(u"NO_SUCH"), Exception);
    // Reference 6 of a device leads to a test report, so another device is refused.
    EXPECT_THROW(device->SetObject(6, device), Exception);
    EXPECT_THROW(database.CreateRecord(kAwCRepair), Exception);
    AW::CRoCursor cursor(database, kAwCDevice);
    // Two key values for one field number: opening a cursor with such a key raises.
    EXPECT_THROW(cursor.Open4(CRoKey(std::int64_t{1}) << std::int64_t{2}, CRoFieldNos(0), {}), Exception);

    // Removes the row without the record's knowledge, and lets the next insert of a report roll
    // the whole transaction back inside the database.
    linked.Query(
        "DELETE FROM C_DEVICE;"
        "CREATE TRIGGER ends BEFORE INSERT ON TEST_REPORT BEGIN SELECT RAISE(ROLLBACK, 'full'); END");
    database.StartTransaction();
    device->Set_DEV_NO("B");
    // A save that finds its row gone returns false and leaves a message for ShowLastError. It does
    // not raise, so callers have to look at the answer.
    EXPECT_FALSE(device->Save());
    test::ScriptedUser user;
    EXPECT_NE(AW::gAddIn->ShowLastError(), 0);
    EXPECT_TRUE(user.Saw(u"deleted"));

    EXPECT_THROW(SaveReport(1), EDatabaseError);
    // The trigger has ended the transaction, though the add-in did not ask for it. A save would
    // now be stored at once, so it must raise until Rollback is called; the count of 0 shows that
    // nothing got through.
    EXPECT_THROW(SaveDevice("would be committed on its own"), EDatabaseError);
    database.Rollback();
    EXPECT_EQ(linked.Query("SELECT count(*) FROM C_DEVICE"), "0");
}

TEST_F(Records, ACursorWalksAllRecordsOrThoseOfAKey) {
    // Reports 1, 2 and 3 belong to devices 5, 6 and 5.
    for (const std::int64_t device : {5, 6, 5}) {
        SaveReport(device);
    }
    AW::CRoCursor cursor(database, kAwCTestReport);
    const auto walk = [&] {
        std::string ids;
        // Leaves the cursor at its end, so each Open that follows must also set it back to the
        // start.
        for (; !cursor.isEof(); cursor.Next()) {
            ids += std::to_string(cursor.getCurRecord()->GetInt64(0));
        }
        return ids;
    };
    cursor.Open1();
    EXPECT_EQ(walk(), "123");
    // Field 1 is the device, and 5 stands there in the first and the third report.
    EXPECT_TRUE(cursor.Open4(CRoKey(5), CRoFieldNos(1), CRoFieldNos(0)));
    EXPECT_EQ(walk(), "13");
    EXPECT_FALSE(cursor.Open4(CRoKey(7), CRoFieldNos(1), CRoFieldNos(0)));
    // After a key without a match there is no current record, not the last one of the walk before.
    EXPECT_EQ(cursor.getCurRecord(), nullptr);
}

TEST_F(Records, AVirtualQueryOutlivesItsDatabaseAndShowsLookups) {
    const auto devices = [] {
        // The database is a temporary that is gone at the end of this line, while the rows are
        // opened only after it.
        TDataSet* rows = AwCDatabase().CreateVirtualQuery(u"DEV_ID", u"DEV_ID, DEV_NO, LT_DEV_KIND", u"C_DEVICE");
        rows->Open();
        return rows;
    };
    EXPECT_TRUE(devices()->getEof());
    const GRef<AwCDevice> device = SaveDevice("A");
    device->Set_TYPE_ID(-1);
    device->Save();
    // The device holds only the id of its type; the query finds the text that belongs to the type
    // with id -1.
    EXPECT_EQ(devices()->FieldByName(u"LT_DEV_KIND")->getAsString(), u"Unknown");
    // Fields and tables arrive as text. An expression in place of a column, or a table outside the
    // schema, has to raise.
    EXPECT_THROW(database.CreateVirtualQuery(u"DEV_ID", u"DEV_ID, (SELECT 1)", u"C_DEVICE"), Exception);
    EXPECT_THROW(database.CreateVirtualQuery(u"name", u"name", u"sqlite_master"), Exception);
}

TEST_F(Records, ASnapshotKeepsWhatTheDeviceWas) {
    const GRef<AwCDevice> device = SaveDevice("A", -1);
    database.InsertSnapshot(SaveReport(device->Get_DEV_ID())->Get_REPORT_ID());
    // The device changes after the snapshot, which must go on showing A. For customer -1 it holds
    // the name, not the id.
    device->Set_DEV_NO("B");
    device->Save();
    database.Commit();
    EXPECT_EQ(linked.Query("SELECT REPORT_ID, DEV_NO, CUSTOMER FROM SNAPSHOT_DEVICE"), "1|A|Unknown");
}

TEST_F(Records, DumpsNameTheClassItsKeysAndItsFields) {
    const GRef<AwCTestReport> report = SaveReport(3, {u"a", u"b"});
    report->Set_MEMO("bulk");
    const AW::ARoObject* items = report->GetObject(kReportItems);
    EXPECT_EQ(Dumped(report, &AW::ARoObject::WriteKey), "TEST_REPORT : {PK : [\"1\"]}");
    // A list has no id of its own and is known by that of the report it belongs to; its items are
    // shown by their own keys, 1 and 2.
    EXPECT_EQ(Dumped(items, &AW::ARoObject::WriteKey), "TEST_REPORT_ITEMS.L : {Key : [\"1\"]}");
    EXPECT_EQ(Dumped(items, &AW::ARoObject::WriteFields),
              "TEST_REPORT_ITEMS.L : {Key : [\"1\"],Items : [[\"1\"],[\"2\"]]}\r\n");
    // The two commas in a row come from a field that is written without name and value but still
    // leaves its separator.
    EXPECT_THAT(Dumped(report, &AW::ARoObject::WriteFields),
                AllOf(testing::StartsWith("TEST_REPORT : {REPORT_ID:1,DEV_ID:3,REPORT_NO:NULL,"),
                      testing::HasSubstr("F_PROTECTED:NULL,,")));
    EXPECT_EQ(database.CreateRecord(kAwCLuTestKind)->ToString(), u"TypeLU_TEST_KIND, LU_NO= NULL, TEXT= NULL");
    // Row 3 comes with the host. In the new record above, both fields are still NULL.
    EXPECT_EQ(Load(kAwCLuTestKind, 3)->ToString(), u"TypeLU_TEST_KIND, LU_NO=3, TEXT=DGUV V3");

    const AW::CRoObjectDef& definition = *report->GetObjectDef();
    // References count from 0 and the list of items is the last one, number 13, so there are 14.
    // The place behind the last one holds -1 as the end mark.
    EXPECT_EQ(definition.ReferenceCount, kReportItems + 1);
    EXPECT_EQ(definition.SecondReferences.Numbers[kReportItems + 1], -1);
}

TEST_F(Records, TheCopierCallsEachStepInTheAddIn) {
    struct Copier : AW::CRoDbToDbDataCopier {
        std::int32_t DoCopyRecord(AW::ARoObject& record, bool flag) override {
            // Items named b answer 1 without being copied, so a copy that lacks them proves that
            // the override was called for the items inside the report too.
            const bool passedOver = record.GetTypeName() == u"TEST_REPORT_ITEM" && record.GetString(kItemName) == u"b";
            return passedOver ? 1 : CRoDbToDbDataCopier::DoCopyRecord(record, flag);
        }
    } copier;
    AW::ARoObject* report = SaveReport(3, {u"a", u"b", u"ccc"});
    EXPECT_EQ(linked.host.addIn.Call(AW::Entry::RoCopier::DoCopyRecord, &copier, *report, 1), 1);
    // Only the lowest byte of the flag counts, so 0x100 means false. The first copy, report 2, has
    // its items a and ccc; this one, report 3, has none and is missing from the results below.
    EXPECT_EQ(linked.host.addIn.Call(AW::Entry::RoCopier::DoCopyRecord, &copier, *report, 0x100), 1);
    EXPECT_EQ(copier.DoAfterCopyRecord(*report, nullptr), 0);
    EXPECT_EQ(copier.BeforeCommit(), 1);
    database.Commit();
    EXPECT_EQ(linked.Query("SELECT group_concat(DEV_ID) FROM TEST_REPORT"), "3,3,3");
    EXPECT_EQ(Results(), "1|a|0.5\n1|b|0.5\n1|ccc|1.5\n2|a|0.5\n2|ccc|1.5");
}

TEST_F(Records, AskingForTheLanguageLeavesAnOuterTransactionAloneAndNoneOfItsOwn) {
    // Leaves the fixture's transaction open with a change in it. Asking for the language must
    // neither store nor undo that, and the commit that follows must still find it.
    SaveDevice("A");
    EXPECT_EQ(AW::GetDBLanguage(), u"en_GB");
    database.Commit();
    // Reads the device, then sets the country code to 40, for which the next call gives de.
    EXPECT_EQ(linked.Query("SELECT DEV_NO FROM C_DEVICE; UPDATE SP_GET_COUNTRY SET CODE = 40"), "A");
    EXPECT_EQ(AW::GetDBLanguage(), u"de");
    linked.Query("DROP TABLE SP_GET_COUNTRY");
    EXPECT_THROW(AW::GetDBLanguage(), EDatabaseError);
    // The call failed halfway, and the transaction it had opened for itself must not stay open.
    EXPECT_FALSE(AW::CDatabase().GetInTransaction());
}

TEST(HostObjects, AreFoundAsTheirOwnKindOnlyAndNotOnceRemoved) {
    host::Objects objects;
    const auto& record = objects.Add<host::Record>();
    const auto& list = objects.Add<host::List>();
    EXPECT_EQ(objects.Find<host::Record>(record.handle), &record);
    // Records and lists are both found as RoObject, the kind they share, but not as each other.
    EXPECT_EQ(objects.Find<host::RoObject>(record.handle), &record);
    EXPECT_EQ(objects.Find<host::RoObject>(list.handle), &list);
    EXPECT_EQ(objects.Find<host::List>(record.handle), nullptr);
    EXPECT_EQ(objects.Find<host::Record>(list.handle), nullptr);
    EXPECT_EQ(objects.Find<host::Definition>(record.handle), nullptr);
    // Copied first, because record refers to an object that Remove ends.
    const AW::THandle removed = record.handle;
    objects.Remove(removed);
    EXPECT_EQ(objects.Find<host::RoObject>(removed), nullptr);
    EXPECT_THROW(objects.Get<host::Record>(removed), Exception);
    EXPECT_THROW(objects.Get<host::Record>(list.handle), Exception);
}

TEST(HostObjects, StayUnknownOnceRemovedWhateverPageTheyWereOn) {
    host::Objects other;
    // The first handle of another table. It must mean nothing to the table under test, although
    // that one has a first record as well.
    const AW::THandle foreign = other.Add<host::Record>().handle;
    host::Objects objects;
    std::vector<AW::THandle> handles;
    for (int i = 0; i < 1000; ++i) {
        handles.push_back(objects.Add<host::Record>().handle);
    }
    // Keeps each third object but clears a long run as well, so there are places with gaps and
    // places with nothing left: 0, 3 and so on to 99 stay, then 702 to 999.
    const auto removed = [&](std::size_t i) { return i % 3 != 0 || (i >= 100 && i < 700); };
    for (std::size_t i = 0; i < handles.size(); ++i) {
        if (removed(i)) {
            objects.Remove(handles[i]);
        }
    }
    // The rule above kept the first object, which goes here instead, hence the i == 0 in the loop
    // below. Removing it again must do nothing.
    objects.Remove(handles.front());
    objects.Remove(handles.front());
    // Added when many places are free. It must still come last in the list, and no removed handle
    // may lead to it.
    const AW::THandle newest = objects.Add<host::List>().handle;

    std::vector<host::Record*> kept;
    for (std::size_t i = 0; i < handles.size(); ++i) {
        SCOPED_TRACE(i);
        host::Record* found = objects.Find<host::Record>(handles[i]);
        EXPECT_EQ(found == nullptr, removed(i) || i == 0);
        if (found) {
            EXPECT_EQ(found->handle, handles[i]);
            kept.push_back(found);
        }
    }
    // The list gives the objects in the order in which they were added, and passes over the gaps.
    EXPECT_EQ(objects.All<host::Record>(), kept);
    EXPECT_EQ(objects.Count(), kept.size() + 1);
    EXPECT_EQ(objects.All<host::RoObject>().back()->handle, newest);
    // A handle of another table, a null one, an address that was not given out as a handle, one
    // removed between kept neighbours and one from the cleared run.
    for (const AW::THandle unknown : {foreign, AW::THandle(), AW::THandle(&objects), handles[1], handles[500]}) {
        EXPECT_EQ(objects.Find<host::Object>(unknown), nullptr);
        EXPECT_THROW(objects.Get<host::Record>(unknown), Exception);
    }
    EXPECT_EQ(other.Find<host::Record>(handles[3]), nullptr);
}

TEST(HostStorage, AStatementRunAgainStoresEachRowAsGivenWhicheverValuesStayOrChange) {
    const TFieldValue none;
    // Half of a surrogate pair, which has no valid form in UTF-8. It is expected back as the
    // conversion to UTF-8 and back leaves it.
    const UnicodeString lone(u"\xD800x");
    const TFieldValue seven = std::int64_t{7};
    const TFieldValue zero = std::int64_t{0};
    // The unit, sign and value columns hold texts and the limit a real; item id, unit, limit, sign, value.
    struct Case {
        host::Row written;
        // Empty where the row must come back just as it was written.
        host::Row stored;
    };
    // The order matters, since each insert may meet what the one before left behind. The second
    // row repeats the first, the third differs in its limit by the smallest step a double has, and
    // the fourth goes back. A whole 0 becomes "0" in a text column and a real one "0.0", so the
    // two zeros must not pass for equal. "a" next to "a\0b" shows whether a text is taken at its
    // full length.
    const std::vector<Case> cases = {
        {{seven, UnicodeString(u"M\u03A9"), 1.5, UnicodeString(u"<"), none}, {}},
        {{seven, UnicodeString(u"M\u03A9"), 1.5, UnicodeString(u"<"), none}, {}},
        {{none, UnicodeString(u"mA"), std::nextafter(1.5, 2.0), none, 2.5}, {}},
        {{seven, UnicodeString(u"M\u03A9"), 1.5, UnicodeString(u"<"), none}, {}},
        {{seven, zero, 0.0, UnicodeString(u"\U0001D11E \u00E4"), zero},
         {seven, UnicodeString(u"0"), 0.0, UnicodeString(u"\U0001D11E \u00E4"), 0.0}},
        {{seven, 0.0, zero, UnicodeString(u"\U0001D11E \u00E4"), 0.0},
         {seven, UnicodeString(u"0.0"), 0.0, UnicodeString(u"\U0001D11E \u00E4"), 0.0}},
        {{seven, UnicodeString(u"a\0b", 3), 0.0, UnicodeString(u"a"), none}, {}},
        {{seven, UnicodeString(u"a"), 0.0, UnicodeString(u"a\0b", 3), none}, {}},
        {{seven, lone, 0.0, UnicodeString(u"a\0b", 3), none},
         {seven, FromUtf8(ToUtf8(lone)), 0.0, UnicodeString(u"a\0b", 3), none}},
    };
    const host::RecordClass& results = host::ClassOf(host::kResult);
    const auto row = [&](const host::Row& values) {
        // One place for each column of the table. Those not named below stay NULL, and the first
        // one is for the id.
        host::Row full(results.columns.size());
        for (int i = 0; const char16_t* column : {u"ITEM_ID", u"UNIT", u"UPPER_LIMIT", u"SIGN", u"VALUE"}) {
            full[results.SlotOf(column)] = values[i++];
        }
        return full;
    };

    test::TempFolder folder;
    host::Storage storage(folder.Path("host.db"), u"en_GB");
    storage.StartTransaction();
    std::vector<std::int64_t> ids;
    for (const Case& c : cases) {
        host::Row written = row(c.written);
        // Insert puts the new id into the first place of the row, where the next line picks it up.
        storage.Insert(results, written);
        ids.push_back(std::get<std::int64_t>(written.front()));
    }
    // Rows are read only after the last insert, so one that spoiled an earlier row would show.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        host::Row expected = row(cases[i].stored.empty() ? cases[i].written : cases[i].stored);
        expected.front() = ids[i];
        EXPECT_EQ(storage.Read(results, ids[i]), expected);
    }
}

TEST(RecordKey, KeepsSixteenValues) {
    CRoKey key;
    // Seventeen values are offered. The last one, 16, is dropped without an error, and 15 stays at
    // the end.
    for (int i = 0; i < 17; ++i) {
        key << i;
    }
    EXPECT_EQ(key.GetCount(), 16);
    EXPECT_EQ(key.GetValues()[15].ToInt(), 15);
    // A place past the end of the list gives -1, and a null array gives an empty list whatever
    // count comes with it.
    EXPECT_EQ(CRoFieldNos(4).GetAt(1), -1);
    EXPECT_EQ(CRoFieldNos(nullptr, 3).GetCount(), 0);
}

TEST(RecordKey, TheHostSeesNoFieldNumberPastTheEndOfTheList) {
    const int numbers[] = {3, 4};
    const CRoFieldNos copied = CRoFieldNos(numbers, 2);
    for (const CRoFieldNos& fields : {CRoFieldNos(), CRoFieldNos(7), copied}) {
        // Looks at the places from the first unused one to the end of the array, which the host
        // may read in full: with room for 16, that is 16, 15 and 14 places for the three lists.
        EXPECT_THAT(std::vector(fields.GetNumbers() + fields.GetCount(), fields.GetNumbers() + CRoKey::kMaxValues),
                    testing::Each(CRoFieldNos::kNoField));
    }
    // Filling the rest must not touch the numbers that were given.
    EXPECT_EQ(copied.GetNumbers()[1], 4);
}

}  // namespace
