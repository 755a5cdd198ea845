#include "addin/parser/F6500_dates.h"
#include "addin/parser/F6500_text.h"
#include "addin/parser/F6500_types.h"
#include "platform/rtl/Lists.h"
#include "tests/addin/parser/Fixture.h"

namespace F6500 {
namespace {

TEST(Conversion, ReadsTheHeaderWhateverTheUserTyped) {
    CConversionRules rules = Rules();
    const UnicodeString lines =
        u"TEST NUMBER 7;NOTE1 NEW DATE;DATE 05-MAR-21;ITEM BARCODE 1  ;CODE K7;USER Ann;TYPE1 POWER SUPPLY 12V;"
        u"TYPE3 X;DEPT1 HALL F;NOTE2 MAINS HALL F;VISUAL P;";
    CProtokoll record = Convert(lines, rules);
    EXPECT_EQ(record.RecordId, u"7");
    EXPECT_EQ(record.TestDate, u"05-MAR-21");
    EXPECT_EQ(record.DeviceNo, u"BARCODE 1");
    EXPECT_EQ(record.UserDef, u"K7");
    EXPECT_EQ(record.TesterName, u"Ann");
    EXPECT_EQ(record.DeviceType, u"POWER SUPPLYX") << "a line is cut at 18 characters";
    EXPECT_EQ(record.Department, u"HALL F");
    EXPECT_EQ(record.Memo, u"NEW DATEMAINS HALL F");
    EXPECT_EQ(Summary(record), "VISUAL 0/0 P");
    EXPECT_TRUE(HasPassed(record));

    rules.SaveDepartmentAsLocation = true;
    record = Convert(lines, rules);
    EXPECT_EQ(record.Location, u"HALL F");
    EXPECT_EQ(record.Department, u"");

    EXPECT_EQ(Convert(u"USER  ;", rules).TesterName, u"123abc");
    rules.UseImportinterface = true;
    EXPECT_EQ(Convert(u"USER  ;", rules).TesterName, u"");
}

TEST(Conversion, SiteLinesFollowModelAndFirmware) {
    const struct {
        UnicodeString model;
        EFirmware firmware;
        EFileKind kind;
        UnicodeString lines, customer, location;
    } cases[] = {
        {u"6500", {}, {}, u"SITE Hall;SITE1 Ac;SITE2 me;", u"Acme", u"Hall"},
        {u"6500-02", {}, {}, u"SITE Acme;SITE1 Hall;", u"Acme", u"Hall"},
        {u"6500", {}, {}, u"SITE --;SITE1 --Acme;", u"Acme", u"----"},
        {u"6500", {}, {}, u"SITE --;SITE1 Ac;SITE2 me;", u"me", u"--"},
        {u"6500", {}, {}, u"SITE1 Acme;", u"", u""},
        {u"", EFirmware::V1_13, {}, u"SITE Acme;SITE1 Works;", u"Acme", u""},
        {u"", EFirmware::V1_18, {}, u"SITE Acme;SITE1 Works;", u"AcmeWork", u""},
        {u"", EFirmware::V1_18, {}, u"SITE Acme;SITE1 W;", u"AcmeW", u""},
        {u"", EFirmware::V1_18, EFileKind::FlkOnly, u"SITE Acme;", u"", u""},
        {u"", EFirmware::V1_8_3, {}, u"SITE  Ha ll;SITE1 B12 Ac;SITE2 me;", u"Acme", u"HallB12"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.model + u": " + c.lines));
        const CProtokoll record = Convert(c.lines, {Rules().Labels, c.model, c.firmware, c.kind});
        EXPECT_EQ(record.Customer, c.customer);
        EXPECT_EQ(record.Location, c.location);
    }
}

TEST(Conversion, NamesAreReadFromTheWholeLineAndTestsFromTheCut) {
    const struct {
        UnicodeString model;
        EFirmware firmware;
        bool departmentAsLocation;
        UnicodeString lines, deviceNo, customer, location;
        bool damaged;
    } cases[] = {
        {u"6500-02", {}, false, u"ITEM KETTLE-1;SITE Acme;SITE1 Hall;", u"KETTLE-1", u"Acme", u"Hall", false},
        {u"6500-02", {}, false, u"ITEM KITCHEN-KETTLE-1;SITE Acme;", u"KITCHEN-KETTLE-1", u"Acme", u"", false},
        {u"6500-02",
         {},
         false,
         u"ITEM KITCHEN-KETTLE-1;SITE Hartig Elektro GmbH Nord;SITE1 Canteen kitchen east;",
         u"KITCHEN-KETTLE-1",
         u"Hartig Elektro GmbH Nord",
         u"Canteen kitchen east",
         false},
        {u"6500",
         {},
         false,
         u"ITEM A;SITE Canteen kitchen east;SITE1 Hartig Elektro GmbH Nord;",
         u"A",
         u"Hartig Elektro GmbH Nord",
         u"Canteen kitchen east",
         false},
        {u"", EFirmware::V1_13, false, u"ITEM A;SITE Hartig Elektro GmbH Nord;", u"A", u"Hartig Elektro GmbH Nord", u"",
         false},
        {u"", EFirmware::V1_18, false, u"ITEM A;SITE Hartig Elektro GmbH Nord;SITE1 Works;", u"A",
         u"Hartig Elektro GmbH NordWork", u"", false},
        {u"6500-02",
         {},
         true,
         u"ITEM A;SITE Acme;DEPT1 Production hall north;DEPT2 , bay 4;",
         u"A",
         u"Acme",
         u"Production hall north, bay 4",
         false},
        // What the account finds past the cut still damages the record, whose name is read whole.
        {u"6500-02",
         {},
         false,
         u"ITEM KITCHEN-KETTLE-1 EARTH 1.87 OHM F;SITE Acme;",
         u"KITCHEN-KETTLE-1 EARTH 1.87 OHM F",
         u"Acme",
         u"",
         true},
        {u"6500-02",
         {},
         false,
         u"ITEM KITCHEN-KETTLE-1;SITE Hartig Elektro GmbH NordCODE K7;",
         u"KITCHEN-KETTLE-1",
         u"Hartig Elektro GmbH NordCODE K7",
         u"",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.model + u": " + c.lines));
        CConversionRules rules = Rules(c.model);
        rules.Firmware = c.firmware;
        rules.SaveDepartmentAsLocation = c.departmentAsLocation;
        const UnicodeString lines =
            u"TEST NUMBER 1;DATE 05-MAR-21;" + c.lines + u"USER Ann;TYPE1 POWER SUPPLY 12V;VISUAL P;";
        // The cut keeps a line's first 18 and its last two characters, of which LF is one.
        const std::pair<UnicodeString, UnicodeString> ends[] = {
            {Lines(lines), u"POWER SUPPLY"},
            {StringReplace(lines, u";", u"\n", rfReplaceAll), u"POWER SUPPLYV"},
        };
        for (const auto& [text, type] : ends) {
            const CProtokoll record = ConvertRecord({.Text = text}, rules);
            EXPECT_EQ(record.DeviceNo, c.deviceNo);
            EXPECT_EQ(record.Customer, c.customer);
            EXPECT_EQ(record.Location, c.location);
            EXPECT_EQ(record.Damaged, c.damaged);
            EXPECT_EQ(record.DeviceType, type) << "only names are read whole";
            EXPECT_EQ(HasPassed(record), !c.damaged);
        }
    }
    // A line that has lost its end may have lost a part of the name too.
    const CProtokoll cutOff =
        ConvertRecord({.Text = Lines(u"TEST NUMBER 1;DATE 05-MAR-21;VISUAL P;") + u"ITEM KITCHEN-KETTLE-1"}, Rules());
    EXPECT_TRUE(cutOff.Damaged);
    EXPECT_EQ(cutOff.DeviceNo, u"");
}

TEST(Conversion, ReadsValuesLimitsAndProtectionClass) {
    const struct {
        UnicodeString lines;
        std::string values;
        UnicodeString protectionClass;
        bool passed;
    } cases[] = {
        {u"EARTH 0.1 R P;LIMIT 0.3 R;EARTH 0.2 R P;", "EARTH 0.1/0.3 P|EARTH 0.2/0.3 P", u"0", true},
        {u"EARTH 0.1 R P;", "EARTH 0.1/0 P", u"0", true},
        // A unit glued to the limit, as to a value.
        {u"EARTH 0.24OHM P;LIMIT 0.30OHM;", "EARTH 0.24OHM/0.30OHM P", u"0", true},
        {u"EARTH 1.87 OHM F;LIMIT 0.30OHM;", "EARTH 1.87/0.30OHM F", u"0", false},
        {u"EARTH 0.1 R P;LIMIT 0.3;", "", u"", false},
        {u"EARTH 0.1 R;", "EARTH 0.1/0 -", u"0", false},
        {u"INS 500V;INS 2 >299 M P;LIMIT 2.0 M;", "INS >299/2.0 P", u"2", true},
        {u"SUBST 1 0.2 mA F;LIMIT 3.5 mA;FUNCTION P;", "SUBST 0.2/3.5 F|FUNCTION 0/0 P", u"1", false},
        {u"INS 1 9 M P;PELV P;LIMIT 25 V;", "INS 9/0 P|PELV 0/25 P", u"3", true},
        {u"RCD 30 mA 180 DEG;RCD 24 ms P;LIMIT 300 ms;", "RCD1 30/0 -|RCD2 180/0 -|RCD3 24/300 P", u"0", true},
        // Four lines of one measurement: all four are kept, with the limit of the first.
        {u"EARTH 0.1 R P;LIMIT 0.3 R;EARTH 0.2 R P;EARTH 0.3 R P;EARTH 0.4 R F;",
         "EARTH 0.1/0.3 P|EARTH 0.2/0.3 P|EARTH 0.3/0.3 P|EARTH 0.4/0.3 F", u"0", false},
        {u"INS 500V;INS 1 9 M P;LIMIT 1 M;INS 1 8 M P;INS 1 7 M P;INS 1 0.5 M F;",
         "INS 9/1 P|INS 8/1 P|INS 7/1 P|INS 0.5/1 F", u"1", false},
        // More lines of a label than the tester usually prints.
        {u"VISUAL P;VISUAL F;", "VISUAL 0/0 P|VISUAL F/0 F", u"0", false},
        {u"VISUAL F;VISUAL P;", "VISUAL 0/0 F", u"0", false},
        {u"LOAD 1 A P;LIMIT 9 A;LOAD 2 A P;LOAD 12 A F;", "LOAD 1/9 P|LOAD 12/9 F", u"0", false},
        {u"LOAD 1 A P;LOAD 2 A P;LOAD 12 A;", "LOAD 1/0 P|LOAD 12/ -", u"0", false},
        {u"RCD 30 mA 0 DEG;RCD 24 ms P;RCD 30 mA 180 DEG;RCD 9 ms P;", "RCD1 30/0 -|RCD2 0/0 -|RCD3 24/0 P", u"0",
         true},
        {u"INS 500V;INS 250V;INS 1 0.4 M F;", "", u"", false},
        // A repeat that prints its own limit has it; each test past the differential current has only its own.
        {u"EARTH 0.1 R P;LIMIT 0.3 R;EARTH 0.25 R F;LIMIT 0.2 R;", "EARTH 0.1/0.3 P|EARTH 0.25/0.2 F", u"0", false},
        {u"DIFF 0.1 mA P;LIMIT 3.5 mA;RCD 30 mA 180 DEG;RCD 24 ms P;PELV P;",
         "DIFF 0.1/3.5 P|RCD1 30/0 -|RCD2 180/0 -|RCD3 24/0 P|PELV 0/0 P", u"3", true},
        // A second trip time that failed is reported with its own setting.
        {u"RCD 30 mA 0 DEG;RCD 24 ms P;RCD 30 mA 180 DEG;RCD 324 ms F;",
         "RCD1 30/0 -|RCD2 0/0 -|RCD3 24/0 P|RCD1 30/0 -|RCD2 180/0 -|RCD3 324/0 F", u"0", false},
        {u"RCD 30 mA 180 DEG;RCD 24 ms P;LIMIT 300 ms;PELV F;", "RCD1 30/0 -|RCD2 180/0 -|RCD3 24/300 P|PELV 0/0 F",
         u"3", false},
        {u"VISUAL P;POLARITY F;", "VISUAL 0/0 P|POLARITY F/ F", u"0", false},
        // The cut at 18 characters leaves a P at the end, which is no mark: the uncut line's mark counts.
        {u"LOAD   12.5000 AMP F;", "LOAD 12.5000/0 F", u"0", false},
        {u"LOAD   12.5000 AMP;", "LOAD 12.5000/0 -", u"0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.lines));
        const CProtokoll record = Convert(c.lines);
        EXPECT_EQ(HasPassed(record), c.passed);
        if (!record.Damaged) {
            EXPECT_EQ(Summary(record), c.values);
            EXPECT_EQ(record.ProtectionClass, c.protectionClass);
        }
        EXPECT_EQ(record.Damaged, c.values.empty());
    }
}

/// A record is damaged when one of its lines is unaccounted for, and never passes then.
TEST(Conversion, AccountsForEveryLine) {
    enum EOutcome { Passed, Failed, Damaged };
    const struct {
        UnicodeString lines;
        EOutcome outcome;
    } cases[] = {
        {u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;VISUAL P;EARTH 0.1 R P;LIMIT 0.3 R;;", Passed},
        {u"\r\nTEST NUMBER 1;VISUAL P;", Passed},
        {u"VISUAL P;POLARITY OK P;", Passed},
        // The reading finds the insulation label in it, the account finds none.
        {u"VISUAL P;MAINS 230 P;", Damaged},
        {u"VISUAL P;MAINS 230;", Damaged},
        {u"VISUAL P;F;", Failed},
        {u"VISUAL P;P;", Damaged},
        {u"VISUAL P;;EARTH 0.1 R P;", Damaged},
        {u"VISUAL P;TRAILING", Damaged},
        {u"VISUAL P", Damaged},
        // A garbled record start may fail the record, but never lets it pass.
        {u"XYZT NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL F;", Failed},
        {u"XYZT NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL P;", Damaged},
        {u"TEST NUMBER 2;XYZT NUMBER 2;VISUAL F;", Damaged},
        // A limit belongs to the measurement right above it, a setting to the one right below it.
        {u"PELV P;LIMIT 25 V;", Passed},
        {u"VISUAL P;LIMIT 0.3 R;", Damaged},
        {u"EARTH 0.1 R P;LIMIT 0.3 R;LIMIT 0.3 R;", Damaged},
        {u"LIMIT 0.3 R;EARTH 0.1 R P;", Damaged},
        {u"INS 500V;EARTH 0.1 R P;", Damaged},
        {u"EARTH 0.1 R P;INS 500V;", Damaged},
        {u"RCD 30 mA 0 DEG;VISUAL P;", Damaged},
        {u"RCD 24 ms P;", Damaged},
        {u"RCD 30 mA 0 DEG;RCD 24 ms P;", Passed},
        // A second header line has come from another record.
        {u"ITEM A;VISUAL P;ITEM B;VISUAL P;", Damaged},
        {u"DATE 05-MAR-21;VISUAL P;DATE 06-MAR-21;", Damaged},
        // A one-of-each line that has lost the blank after its label, whose value would be lost or shifted.
        {u"TEST NUMBER 3;ITEMA-1003;VISUAL F;", Damaged},
        {u"TEST NUMBER3;ITEM A;VISUAL P;", Damaged},
        {u"DATE05-MAR-21;VISUAL F;", Damaged},
        {u"USERM. Keller;VISUAL P;", Damaged},
        {u"CODEK7;VISUAL P;", Damaged},
        {u"ITEM;CODE;USER  Ann;VISUAL P;", Passed},
        {u"NOTE1 a;NOTE1 b;VISUAL P;", Passed},
        // A typed field that has swallowed a test, wherever the label stands and whatever the value looks like.
        {u"USER P. RobeEARTH OL OHM F;", Damaged},
        {u"ITEM EARTH 1.9 OHM F;", Damaged},
        {u"CODE EARTH 1.9 OHM F;", Damaged},
        {u"NOTE1 dentedVISUAL F;", Damaged},
        {u"TYPE1 KettleINS 1 --- MOHM P;", Damaged},
        {u"DEPT1 HallEARTH >19.99 OHM P;", Damaged},
        {u"NOTE1 LOAD 1.9 A P;VISUAL P;", Damaged},
        {u"TYPE1 POWER SUPPLY 12V;DEPT1 MAINS HALL F;NOTE1 VISUAL CHECK;VISUAL P;", Passed},
        // A test line that holds a second line.
        {u"VISUAL PEARTH 0.1 R P;", Damaged},
        {u"VISUAL FLOAD 1 A P;", Damaged},
        {u"EARTH 0.1 R PLIMIT 0.3 R;", Damaged},
        {u"EARTH 0.1 R P;LIMIT 0.3 RVISUAL P;", Damaged},
        // The line below bears a label that the id files lack: the glued mark shows where it begins.
        {u"VISUAL FPOLARITY OK P;", Damaged},
        {u"VISUAL P;EARTH 1.9 R FPOLARITY OK P;", Damaged},
        {u"VISUAL P;PELV FX P;LIMIT 25 V;", Damaged},
        // The same where the line end became a blank, or a blank and a mark were added after the mark.
        {u"VISUAL F LEAD OK P;", Damaged},
        {u"VISUAL P;EARTH 1.9 R F EXTRA OK P;", Damaged},
        {u"VISUAL P;EARTH 1.9 R F P;", Damaged},
        {u"VISUAL P;LEAD OK P;EARTH 1.9 R  P;", Passed},
        {u"EARTH 0.1 R P;LIMIT 0.3 R;", Passed},
        {u"EARTH 0.1 R P;LIMIT 0.3 RPOLARITY BAD F;", Damaged},
        {u"PELV P;LIMIT 25 VPOLARITY OK P;", Damaged},
        {u"PELV P;LIMIT 25 VFUNCTION;", Damaged},
        {u"EARTH 0.1 R P;LIMIT 0.3 REARTH 1.9 R;", Damaged},
        {u"VISUAL F;POLARITY OK P;", Failed},
        {u"VISUAL P;EARTH 0.1 R Pk;", Failed},
        // The tester prints nothing after a test number or a date: a mark there ends a line that was joined to it.
        {u"TEST NUMBER 1 POLARITY BAD F;DATE 05-MAR-21;VISUAL P;", Damaged},
        {u"TEST NUMBER 1 F;DATE 05-MAR-21;VISUAL P;", Damaged},
        {u"TEST NUMBER 1;DATE 05-MAR-21POLARITY BAD F;VISUAL P;", Damaged},
        {u"TEST NUMBER 1;DATE 05-MAR-21 10:30 F;VISUAL P;", Damaged},
        {u"TEST NUMBER 1;DATE 05-MAR-21 10:30;VISUAL P;", Passed},
        {u"TEST NUMBER 1;DATE 05-MAR-21;DEPT1 MAINS HALL F;VISUAL P;", Passed},
        // A header line that holds a second one, in a record that lacks that line.
        {u"ITEM F-FUNCSITE A;VISUAL P;", Damaged},
        {u"SITE AcmeUSER Ann;VISUAL P;", Damaged},
        {u"SITE AcmeSITE1 Works;VISUAL P;", Damaged},
        {u"DATE 05-MAR-21ITEM A;VISUAL P;", Damaged},
        {u"SITE Acme;SITE1 WorksSITE2 Hall;VISUAL P;", Damaged},
        {u"TYPE1 TYPE 2 drill;VISUAL P;", Passed},
        {u"ITEM BARCODE 1;CODE K7;VISUAL P;", Passed},
        // Half line ends join two lines.
        {u"ITEM F-FUNC\nSITE A;VISUAL P;", Damaged},
        {u"SITE Acme\rUSER Ann;VISUAL P;", Damaged},
        {u"VISUAL P\r\r\n", Damaged},
        {u"ITEM F-FUNC\nSITE A\nVISUAL P\n", Passed},
        // What the label reading takes must be what the account claims.
        {u"VISUALP;", Damaged},
        {u"EARTHX 0.1 R P;", Damaged},
        {u"EARTH 0.1 R P ;", Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.lines));
        const CProtokoll record = Convert(c.lines);
        EXPECT_EQ(record.Damaged, c.outcome == Damaged);
        EXPECT_EQ(HasPassed(record), c.outcome == Passed);
    }
}

/// Users edit the labels, and may leave one empty. A check whose label the id files lack is left to its marks, as the
/// lines of any unknown label: a passed one passes, a failed one fails the record, and one that lost its mark damages
/// it, where a known label would make it a failed test. A measurement, or a setting, would lose its value and limit
/// that way: its record is refused and names the label's id. Beside each, the same lines with the label present.
TEST(Conversion, ATestLabelThatTheIdFilesLackLeavesChecksToTheirMarksAndRefusesMeasurements) {
    enum EOutcome { Passed, Failed, Damaged };
    const struct {
        EIDS label;
        UnicodeString passed;  ///< A record's test lines, of which the first bears the label and its mark.
        UnicodeString failed;
        EOutcome withoutLabel = Damaged;  ///< What becomes of the passed lines when the label is missing.
    } tests[] = {
        {EIDS::LabelVisual, u"VISUAL P", u"VISUAL F", Passed},
        {EIDS::LabelEarth, u"EARTH 0.08 OHM P;LIMIT 0.30 OHM", u"EARTH 1.87 OHM F;LIMIT 0.30 OHM"},
        {EIDS::LabelInsulation, u"INS 1 >299 MOHM P;LIMIT 1.00 MOHM", u"INS 1 0.20 MOHM F;LIMIT 1.00 MOHM"},
        {EIDS::LabelSubstituteLeakage, u"SUBST 1 0.21 mA P;LIMIT 3.50 mA", u"SUBST 1 4.10 mA F;LIMIT 3.50 mA"},
        {EIDS::LabelFunction, u"FUNCTION P", u"FUNCTION F", Passed},
        {EIDS::LabelTouchCurrent, u"TOUCH <0.02 mA P;LIMIT 0.50 mA", u"TOUCH 0.90 mA F;LIMIT 0.50 mA"},
        {EIDS::LabelPower, u"POWER 1980 VA P;LIMIT 2200 VA", u"POWER 2600 VA F;LIMIT 2200 VA"},
        {EIDS::LabelLoadCurrent, u"LOAD 8.6 A P;LIMIT 10.0 A", u"LOAD 12.5 A F;LIMIT 10.0 A"},
        {EIDS::LabelDifferentialCurrent, u"DIFF 0.05 mA P;LIMIT 0.50 mA", u"DIFF 0.80 mA F;LIMIT 0.50 mA"},
        {EIDS::LabelPelv, u"PELV P;LIMIT 25 V", u"PELV F;LIMIT 25 V", Passed},
        {EIDS::LabelRcd, u"RCD 30 mA 180 DEG;RCD 24 ms P;LIMIT 300 ms", u"RCD 30 mA 180 DEG;RCD 400 ms F;LIMIT 300 ms"},
    };
    static_assert(std::size(tests) == std::size(kTestLabels));
    const TIniFile ids = IdFile("en_GB");
    const CConversionRules with = Rules();
    for (const auto& test : tests) {
        const CConversionRules without{CLabels([&](EIDS id) {
            return id == test.label ? UnicodeString() : ids.ReadString(u"IDS", IntToStr(static_cast<int>(id)), {});
        })};
        const UnicodeString markless =
            StringReplace(test.passed + u";", u" P;", u";", {}).SubString(1, test.passed.Length() - 2);
        const EOutcome failedWithout = test.withoutLabel == Damaged ? Damaged : Failed;
        const struct {
            const UnicodeString& lines;
            EOutcome with;
            EOutcome without;
        } cases[] = {{test.passed, Passed, test.withoutLabel},
                     {test.failed, Failed, failedWithout},
                     {markless, Failed, Damaged}};
        for (const auto& c : cases) {
            SCOPED_TRACE(ToUtf8(c.lines));
            const UnicodeString record = u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;" + c.lines + u";;";
            for (const auto& [rules, outcome] : {std::pair{&with, c.with}, std::pair{&without, c.without}}) {
                const CProtokoll converted = Convert(record, *rules);
                EXPECT_EQ(converted.Damaged, outcome == Damaged) << (rules == &without ? "without" : "with");
                EXPECT_EQ(HasPassed(converted), outcome == Passed) << (rules == &without ? "without" : "with");
                // The user hears which label to put back.
                const bool named = converted.Flaw == EFlaw::LabelMissing;
                EXPECT_EQ(named, rules == &without && test.withoutLabel == Damaged);
                EXPECT_EQ(converted.FlawLine, named ? static_cast<std::int32_t>(test.label) : converted.FlawLine);
            }
        }
    }
    // Records without such a line are read as ever, whichever label is missing.
    const CConversionRules withoutEarth{CLabels([&](EIDS id) {
        return id == EIDS::LabelEarth ? UnicodeString() : ids.ReadString(u"IDS", IntToStr(static_cast<int>(id)), {});
    })};
    for (const UnicodeString lines : {u"VISUAL P;POLARITY OK P;FUNCTION P", u"INS 500V;INS 1 >299 MOHM P;LIMIT 1 MOHM",
                                      u"TEXT NUMBER 1;DATE 05-MAR-21;VISUAL F"}) {
        const CProtokoll converted = Convert(u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;" + lines + u";;", withoutEarth);
        EXPECT_NE(converted.Flaw, EFlaw::LabelMissing) << ToUtf8(lines);
        EXPECT_EQ(converted.Damaged, lines.view().starts_with(u"TEXT")) << ToUtf8(lines);
    }
}

TEST(Conversion, TheCutAtEighteenCharactersNeverMakesAMarkOrADate) {
    const struct {
        UnicodeString lines;
        std::string values;
    } cases[] = {
        {u"EARTH  0.1234 OHM  P;", "EARTH 0.1234/0 P"},
        {u"EARTH  0.1234 OHM  F;", "EARTH 0.1234/0 F"},
        {u"VISUAL P;TOUCH   0.0100 MAMP F;LIMIT 0.5 mA;", "VISUAL 0/0 P|TOUCH 0.0100/0.5 F"},
    };
    for (const auto& [lines, values] : cases) {
        EXPECT_EQ(Summary(Convert(lines)), values) << ToUtf8(lines);
    }

    const std::pair<UnicodeString, TDateTime> dates[] = {
        {u"DATE     03-MAR-2025;", EncodeDate(2025, 3, 3)},
        {u"DATE     03-MAR-25 10:30:15;", EncodeDate(2025, 3, 3)},
        {u"DATE   03-MAR-25;", EncodeDate(2025, 3, 3)},
        {u"DATE         03-MAR-2025;", EncodeDate(2025, 3, 3)},
        {u"DATE     03-MAR-20x5;", 0},
    };
    for (const auto& [lines, date] : dates) {
        const CProtokoll record = Convert(lines + u"VISUAL P;");
        EXPECT_EQ(double{ParseDateTime(record.TestDate)}, double{date}) << ToUtf8(lines);
    }
}

TEST(Conversion, ADamagedRecordStillNamesItsNumberAndItem) {
    for (const UnicodeString& damage :
         {UnicodeString(u"EARTH 9;"), UnicodeString(u"MAINS 230;"), UnicodeString(u"VISUAL P\n"),
          UnicodeString::StringOfChar(u'x', kMaxBlockLength)}) {
        const CProtokoll record = Convert(u"TEST NUMBER 12;DATE 05-MAR-21;ITEM A-7;" + damage);
        EXPECT_TRUE(record.Damaged);
        EXPECT_EQ(record.RecordId, u"12");
        EXPECT_EQ(record.DeviceNo, u"A-7");
    }
    EXPECT_EQ(Convert(u"TEST NUMBER 12;ITEM A-7\nSITE A;VISUAL P;").DeviceNo, u"A-7") << "not the device A-7SITE A";
}

TEST(Conversion, PartsRecordsThatRanTogetherAndDistrustsOneThatLostItsTail) {
    const auto records = ConvertRecords({{.Text = Lines(u"TEST NUMBER 1;VISUAL P;TEST NUMBER 2;VISUAL F;")},
                                         {.Text = Lines(u"TEST NUMBER 3;VISUAL P;")},
                                         {.Text = Lines(u"EARTH 9 R F;")}},
                                        Rules());
    ASSERT_EQ(records.size(), 4U);
    EXPECT_TRUE(records[0].Damaged);
    EXPECT_FALSE(records[1].Damaged);
    EXPECT_EQ(Summary(records[1]), "VISUAL 0/0 F");
    EXPECT_TRUE(records[2].Damaged);
}

TEST(Conversion, NamesARecordThatLostItsStartTogetherWithTheEmptyLineBeforeIt) {
    // Each record as "test number/item", '!' after one that is refused.
    const auto names = [](const UnicodeString& block) {
        std::string text;
        for (const CProtokoll& record : ConvertRecords({{.Text = Lines(block)}}, Rules())) {
            text += (text.empty() ? "" : " ") + ToUtf8(record.RecordId + u"/" + record.DeviceNo) +
                    (record.Damaged ? "!" : "");
        }
        return text;
    };
    const UnicodeString first = u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;VISUAL P;";
    const struct {
        UnicodeString block;
        std::string records;
    } cases[] = {
        {first + u"TEST NUMBR 2;DATE 05-MAR-21;ITEM B;VISUAL F;", "1/A! /B!"},
        {first + u"DATE 05-MAR-21;ITEM B;VISUAL F;", "1/A! /B!"},
        {first + u"T;DATX 05-MAR-21;ITEM B;VISUAL F;", "1/A! /B!"},
        {first + u"DATE 05-MAR-21;ITEM B;VISUAL F;DATE 06-MAR-21;ITEM C;VISUAL P;", "1/A! /B! /C!"},
        {u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;NOTE1 Cord;EST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL F;", "1/A! /B!"},
        {first + u"TEST NUMBR 2;DATE 05-MAR-21;ITEM B;VISUAL F;TEST NUMBER 3;DATE 05-MAR-21;ITEM C;VISUAL P;",
         "1/A! /B! 3/C"},
        // Their sound twins, and a record that is damaged without a second one in it.
        {first, "1/A"},
        {first + u"TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL F;", "1/A! 2/B"},
        {u"DATE 05-MAR-21;ITEM B;VISUAL F;", "/B"},
        {u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;TYPE1 DATE STAMP;NOTE1 ITEM 7;VISUAL P;", "1/A"},
        {u"TEST NUMBER 1;DATE 05-MAR-21;DATE 05-MAR-21;ITEM A;VISUAL P;", "1/A!"},
        {u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;VISUAL P;DATE 05-MAR-21;", "1/A!"},
        {first + u"ITEM B;VISUAL F;", "1/A!"},
    };
    for (const auto& [block, records] : cases) {
        EXPECT_EQ(names(block), records) << ToUtf8(block);
    }
}

TEST(Conversion, ARecordNeverPassesWithoutTheFailureThatAStrayEmptyLinePartedFromIt) {
    const struct {
        UnicodeString parted;
        bool holdsFailure;
    } cases[] = {
        {u"EARTH 9 R F;", true},           {u"LIMIT 0.3 R;F;", true},   {u"LIMIT 0.3 R;F \t;", true},
        {u"LIMIT 3.50 mAFUNCTION;", true}, {u"LIMIT 0.3 R;XF;", false}, {u"LIMIT 0.3 R;", false},
        {u"END OF DATA;", false},
    };
    for (const auto& [parted, holdsFailure] : cases) {
        const auto records = ConvertRecords(
            {{.Text = Lines(u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;VISUAL P;")}, {.Text = Lines(parted)}}, Rules());
        ASSERT_EQ(records.size(), 2U) << ToUtf8(parted);
        EXPECT_EQ(records[0].Damaged, holdsFailure) << ToUtf8(parted);
        // The empty line after them lost too, they stand before the next record.
        const auto joined = ConvertRecords({{.Text = Lines(u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;VISUAL P;")},
                                            {.Text = Lines(parted + u"TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL P;")}},
                                           Rules());
        EXPECT_EQ(joined.front().Damaged, holdsFailure) << ToUtf8(parted);
    }
}

TEST(Conversion, KeepsEveryRecordInItsOrderWhereverBlocksHeldSeveral) {
    // By the numbers of the records that each block holds. Records that ran together are damaged, the last of a
    // block keeps its block's verdict.
    const std::vector<std::vector<int>> layouts = {{1, 1, 1, 1}, {2, 1, 1}, {1, 1, 2}, {1, 3}, {1, 2, 1}, {4}};
    for (const std::vector<int>& layout : layouts) {
        std::vector<CProtokoll> blocks;
        std::vector<bool> ranTogether;
        for (const int count : layout) {
            UnicodeString text;
            for (int i = 0; i < count; ++i) {
                text += u"TEST NUMBER " + IntToStr(static_cast<std::int64_t>(ranTogether.size() + 1)) + u";VISUAL P;";
                ranTogether.push_back(i + 1 < count);
            }
            blocks.push_back({.Text = Lines(text)});
        }
        const auto records = ConvertRecords(std::move(blocks), Rules());
        ASSERT_EQ(records.size(), ranTogether.size()) << layout.size();
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].RecordId, IntToStr(static_cast<std::int64_t>(i + 1))) << layout.size() << " " << i;
            EXPECT_EQ(records[i].Damaged, ranTogether[i]) << layout.size() << " " << i;
            EXPECT_EQ(Summary(records[i]), "VISUAL 0/0 P") << layout.size() << " " << i;
        }
    }
}

TEST(Conversion, ReadsTheStartBlock) {
    UnicodeString model = u"earlier";
    ParseModel(Lines(u"SN 12;"), model);
    EXPECT_EQ(model, u"earlier");
    ParseModel(u"MODEL  6500-02\nSN 12\n", model);
    EXPECT_EQ(model, u"6500-02");
    EXPECT_EQ(ParseStartBlock(Lines(u"SerNr 34;SN 12;")), u"12");
    EXPECT_EQ(ParseStartBlock(Lines(u"SerNr 34;")), u"34");
    EXPECT_EQ(ParseStartBlock(Lines(u"MODEL 6500;")), std::nullopt);
    // Only a line of its own names the serial number and the model, never letters inside another word.
    EXPECT_EQ(ParseStartBlock(Lines(u"ZUZAV TEST RECORDS SNAPSHOT 2;MODEL 6500;SN 4711023;")), u"4711023");
    EXPECT_EQ(ParseStartBlock(Lines(u"ZUZAV TEST RECORDS SNAPSHOT 2;MODEL 6500;")), std::nullopt);
    EXPECT_EQ(ParseStartBlock(Lines(u"SNAPSHOT 2;SerNr 34;")), u"34");
    EXPECT_EQ(ParseStartBlock(u"SN  56\nMODEL 6500\n"), u"56");
    // The value of one whole line: a restart inside it, or a stray byte, leaves one that cannot be read, and a whole
    // line after it counts.
    const struct {
        UnicodeString startBlock;
        std::optional<UnicodeString> serialNo;
        bool unreadable;
    } serialNos[] = {
        {u"MODEL 6500-02;SN 7700123;", u"7700123", false},
        {u"MODEL 6500-02;SN 77MODEL 6500-02;SN 7700123;", u"7700123", false},
        {u"MODEL 6500-02;SN 77MODEL 6500-02;", std::nullopt, true},
        {u"MODEL 6500-02;SN 7700123\u00FF;", std::nullopt, true},
        {u"SN 7700123\u00FF;SerNr 34;", u"34", false},
        {u"MODEL 6500-02;SN ;", std::nullopt, false},
        {u"MODEL 6500-02;", std::nullopt, false},
    };
    for (const auto& c : serialNos) {
        SCOPED_TRACE(ToUtf8(c.startBlock));
        EXPECT_EQ(ParseStartBlock(Lines(c.startBlock)), c.serialNo);
        EXPECT_EQ(HasUnreadableSerialNo(Lines(c.startBlock)), c.unreadable);
    }
    ParseModel(Lines(u"ZUZAV MODELS 7;SN 12;"), model);
    EXPECT_EQ(model, u"6500-02");
}

/// A record that has run into the start block is never written, and is named as the tester printed it where it can be.
TEST(Conversion, TakesTheRecordThatRanIntoTheStartBlockAsDamaged) {
    EXPECT_EQ(FindRecordInStartBlock(Lines(u"MODEL 6500;SN 12;")), std::nullopt);
    const struct {
        UnicodeString startBlock;
        UnicodeString recordId;
        UnicodeString deviceNo;
    } cases[] = {
        {u"MODEL 6500;SN 12;TEST NUMBER 5;DATE 05-MAR-21;ITEM A-7;VISUAL P;", u"5", u"A-7"},
        {u"MODEL 6500;SN 12;VISUAL F;", u"", u""},
        {u"MODEL 6500;SN 12;TEST NUMBER 6;DATE 05-MAR-21;ITEM A-8;EARTH 0.9 R;", u"6", u"A-8"},
        {u"MODEL 6500;SN 12;TEST NUMBER 7;DATE 05-MAR-21;ITEM A-9;", u"7", u"A-9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToUtf8(c.startBlock));
        const std::optional<CProtokoll> raw = FindRecordInStartBlock(Lines(c.startBlock));
        ASSERT_TRUE(raw);
        ASSERT_TRUE(raw->Damaged);
        const std::vector<CProtokoll> records = ConvertRecords({*raw}, Rules());
        ASSERT_EQ(records.size(), 1U);
        EXPECT_TRUE(records[0].Damaged);
        EXPECT_EQ(records[0].RecordId, c.recordId);
        EXPECT_EQ(records[0].DeviceNo, c.deviceNo);
        // The data file keeps only the text, which must not make a record that can be written.
        const CProtokoll stored = ConvertRecord({.Text = raw->Text}, Rules());
        EXPECT_TRUE(stored.Damaged || ParseDateTime(stored.TestDate) == 0);
        EXPECT_EQ(stored.RecordId, c.recordId);
    }
}

/// A start block amid the records begins another transmission, as after a restart: it is no record, and the records
/// after it carry its serial number and are read by its model.
TEST(Conversion, ReadsEachTransmissionOfARun) {
    const UnicodeString first = u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;SITE Acme;SITE1 Hall;VISUAL P;";
    const UnicodeString second = u"TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL F;";
    const struct {
        std::vector<UnicodeString> blocks;
        const char* records;  // Test number, serial number where a start block named one, ! for damaged.
    } cases[] = {
        {{first, second}, "1 2F"},
        {{first, u"ZUZAV TEST RECORDS;MODEL 6500;SN 13;", second}, "1 2F/13"},
        {{first, u"ZUZAV TEST RECORDS SNAPSHOT 2;MODEL 6500;SN 13;", second}, "1 2F/13"},
        {{first, second, u"END OF DAXA;ZUZAV TEST RECORDS;MODEL 6500;SN 12;", first, second}, "1 2F 1/12 2F/12"},
        {{first, u"MODEL 6500;", second}, "1 2F"},
        {{first, u"MODEL 6500;SN 13;", second, u"MODEL 6500;", first}, "1 2F/13 1/13"},
        // A restart that broke the serial number's line names no other tester.
        {{first, u"MODEL 6500;SN 13;", second, u"MODEL 6500;SN 1MODEL 6500;", first}, "1 2F/13 1/13"},
        {{first, u"MODEL 6500;SN 1MODEL 6500;SN 13;", second}, "1 2F/13"},
        // A record that the restart broke off has lost its end.
        {{first, second + u"SN 12;", first}, "1 2! 1/12"},
        {{first, u"TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL P;SN 12;MODEL 6500-02;VISUAL P;"}, "1 2! !/12"},
        // A record that ran into the start block.
        {{first, u"MODEL 6500;SN 14;TEST NUMBER 2;DATE 05-MAR-21;ITEM B;VISUAL P;"}, "1 2!/14"},
        // Lines that only hold the labels of the start block.
        {{first, u"TEST NUMBER 2;NOTE1 SN 12;ITEM SN 12;DATE 05-MAR-21;VISUAL P;"}, "1 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        std::vector<CProtokoll> raw;
        for (const UnicodeString& block : c.blocks) {
            raw.push_back({.Text = Lines(block)});
        }
        std::string records;
        for (const CProtokoll& record : ConvertRecords(raw, Rules(u"6500"))) {
            records += (records.empty() ? "" : " ") + ToUtf8(record.RecordId) +
                       (GetsReport(record) && !HasPassed(record) ? "F" : "") + (record.Damaged ? "!" : "") +
                       (record.TesterSerialNo.IsEmpty() ? "" : "/" + ToUtf8(record.TesterSerialNo));
        }
        EXPECT_EQ(records, c.records);
    }
    // The model of a start block decides how the site lines of the records after it are read.
    const std::vector<CProtokoll> records = ConvertRecords(
        {{.Text = Lines(first)}, {.Text = Lines(u"MODEL 6500-02;")}, {.Text = Lines(first)}}, Rules(u"6500"));
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[0].Customer + u"|" + records[0].Location, u"Hall|Acme");
    EXPECT_EQ(records[1].Customer + u"|" + records[1].Location, u"Acme|Hall");
}

TEST(Text, FindsAWordWhereTheStandardSearchDoes) {
    // U+5445 holds the bytes of "E" and "T": a search by bytes must not take its half for a letter.
    const std::u16string_view decoy = u"\u5445\u5400T";
    const struct {
        std::u16string_view text;
        std::u16string_view word;
        std::size_t from;
    } cases[] = {
        {u"EARTH", u"EARTH", 0},
        {u"VISUAL P\r\nEARTH", u"EARTH", 0},
        {u"EARTH EARTH", u"EARTH", 1},
        {u"EARTH EARTH", u"EARTH", 6},
        {u"EARTH EARTH", u"EARTH", 7},
        {u"EART", u"EARTH", 0},
        {u"XEART", u"EARTH", 0},
        {u"EARTEARTH", u"EARTH", 0},
        {u"EARTHX", u"EARTH", 2},
        {u"", u"EARTH", 0},
        {u"EARTH", u"", 0},
        {u"EARTH", u"EARTH", 9},
        {decoy, u"T", 0},
        {decoy, u"E", 0},
        {u"\u00c4RGER \u00c4", u"\u00c4", 1},
    };
    for (const auto& [text, word, from] : cases) {
        const std::size_t expected = word.empty() ? text.npos : text.find(word, from);
        EXPECT_EQ(FindText(text, word, from), expected) << ToUtf8(UnicodeString(text)) << " from " << from;
    }
}

TEST(Text, CutsOutAValueOrAWordAsItsWholeSpanWouldGiveIt) {
    // Header values and limits are read without making their spans: what is read, what is left, and when it raises
    // must be what the span and the plain readers give.
    const std::u16string_view texts[] = {
        u"LIMIT 0.30 OHM\r\nNEXT",
        u"LIMIT  5 mA\r\n",
        u"LIMIT 0.30\r\nNEXT LINE",
        u"LIMIT\r\n",
        u"X LIMIT 1 2\r\nY",
        u"LIMIT 3 V\nA",
        u"LIMIT 7 A",
        u"LIMIT 7 \r\n",
        u"NO LIMITS",
        u"TEST NUMBER 7\r\nDATE 05-MAR-21\r\n",
        u"ITEM   BARCODE 1  \r\nUSER Ann",
        u"ITEM\r\nITEM B\r\n",
        u"XITEM A\nB",
        u"NOTE1 ITEM X\r\nITEM Y\r\n",
        u"TYPE1 A B\r\nTYPE2 C",
        u"USER",
        u"",
    };
    const auto reading = [](auto read) -> std::optional<UnicodeString> {
        try {
            return read();
        } catch (const ERangeError&) {
            return std::nullopt;
        }
    };
    const CConversionRules rules = Rules();
    const struct {
        EIDS label;
        std::u16string_view suffix;
    } headers[] = {{EIDS::LabelRecordId, u""},
                   {EIDS::LabelDeviceNo, u""},
                   {EIDS::LabelTester, u""},
                   {EIDS::LabelDeviceType, u"2"}};
    for (const std::u16string_view text : texts) {
        SCOPED_TRACE(ToUtf8(UnicodeString(text)));
        UnicodeString plain(text);
        UnicodeString direct(text);
        const auto span = ExtractBetweenLabels(plain, kLimitLabel, kLineEnd);
        const auto word =
            reading([&] { return span.view() == kLabelNotFound ? UnicodeString(u"-") : WordAfterBlank(span); });
        const auto cut = reading([&] { return ExtractWordAfterBlank(direct, kLimitLabel).value_or(u"-"); });
        EXPECT_EQ(cut, word);
        EXPECT_EQ(direct, plain);
        for (const auto& [label, suffix] : headers) {
            UnicodeString whole(text);
            UnicodeString valued(text);
            const auto line = rules.Labels.TakeLine(whole, label, suffix);
            EXPECT_EQ(rules.Labels.TakeValue(valued, label, suffix),
                      line ? std::optional(ValueAfterBlank(*line)) : std::nullopt);
            EXPECT_EQ(valued, whole);
        }
    }
}

TEST(Dates, AreReadAsPrintedOrNotAtAll) {
    const int thisYear = DecodeDateTime(Date()).year;
    const std::pair<UnicodeString, TDateTime> cases[] = {
        {u"05-MAR-49", EncodeDate(2049, 3, 5)},
        {u"05-MAR-50", EncodeDate(1950, 3, 5)},
        {u"05-MAR-21 10:30", EncodeDate(2021, 3, 5)},
        {u"31 DEC 2019 x", EncodeDate(2019, 12, 31)},
        {u"05-MAR", EncodeDate(thisYear, 3, 5)},
        {u"05-MAR 10:30", EncodeDate(thisYear, 3, 5)},
        {u"05-MRZ-21", 0},
        {u"05-MAR-2", 0},
        {u"05-MAR-202", 0},
        {u"05-MAR-20x5", 0},
        {u"05-MAR-xx", 0},
        {u"30-FEB-21", 0},
        {u"xx-MAR-21", 0},
        {u"", 0},
    };
    for (const auto& [text, date] : cases) {
        EXPECT_EQ(double{ParseDateTime(text)}, double{date}) << ToUtf8(text);
    }
    EXPECT_EQ(double{IncMonths(1, EncodeDate(2021, 1, 31))}, double{EncodeDate(2021, 2, 28)});
    EXPECT_EQ(double{IncMonths(12, EncodeDate(2020, 12, 15))}, double{EncodeDate(2021, 12, 15)});
}

TEST(Numbers, AreReadWithAPointInEveryLocale) {
    test::UseLocale(u"de_DE");
    EXPECT_EQ(TryTextToDouble(u"<0.10"), 0.1);
    EXPECT_EQ(TryTextToDouble(u"-12 34V"), -12);
    for (const char16_t* text : {u"", u".", u"-", u"1-2", u"OPEN"}) {
        EXPECT_EQ(TryTextToDouble(text), std::nullopt) << ToUtf8(text);
    }
    EXPECT_EQ(ValuePrecision(u">12.50"), 3);
    EXPECT_EQ(ValueDigits(u">12.50"), 1);
    EXPECT_EQ(GetSignChar(u">299"), u'>');
    EXPECT_EQ(GetSignChar(u"299"), u' ');
}

TEST(Numbers, AreReadAsPrintedOrNotAtAll) {
    // Each spoilt text beside the sound one that it was.
    const struct {
        const char16_t* text;
        std::optional<double> number;
    } cases[] = {
        {u"0.08", 0.08}, {u"0,08", 0.08}, {u"1.87", 1.87},    {u"1,87", 1.87},   {u"1.87E1", {}}, {u"1.8e-1", {}},
        {u"1E3", {}},    {u"105", 105},   {u"1O5", {}},       {u"10.5", 10.5},   {u"0.5", 0.5},   {u"O.5", {}},
        {u"l.5", {}},    {u"230V", 230},  {u"230V5", {}},     {u"12.5mA", 12.5}, {u"0.4 M", 0.4}, {u"0.4 M 5", 0.4},
        {u"<0.10", 0.1}, {u"<0,10", 0.1}, {u">299", 299},     {u">2g9", {}},     {u"1.2", 1.2},   {u"1.2.3", {}},
        {u"1,2.3", {}},  {u"1.2,", {}},   {u"-0.5 mA", -0.5}, {u"-0.5-", {}},    {u"0x10", {}},   {u"\u00B10,50", 0.5},
        {u"OPEN", {}},   {u",", {}},
    };
    for (const char16_t* locale : {u"en_GB", u"de_DE"}) {
        test::UseLocale(locale);
        for (const auto& [text, number] : cases) {
            EXPECT_EQ(TryTextToDouble(text), number) << ToUtf8(text) << " in " << ToUtf8(locale);
        }
    }
    // A decimal comma shows a number as its point does, in every locale.
    for (const char16_t* locale : {u"en_GB", u"de_DE"}) {
        test::UseLocale(locale);
        for (const auto& [comma, point] : {std::pair{u"0,08", u"0.08"}, std::pair{u"12,5 mA", u"12.5 mA"},
                                           std::pair{u"<0,10", u"<0.10"}, std::pair{u"1,875", u"1.875"}}) {
            EXPECT_EQ(ValuePrecision(comma), ValuePrecision(point)) << ToUtf8(comma) << " in " << ToUtf8(locale);
            EXPECT_EQ(ValueDigits(comma), ValueDigits(point)) << ToUtf8(comma) << " in " << ToUtf8(locale);
            const CShownNumber shownComma = ReadShownNumber(comma);
            const CShownNumber shownPoint = ReadShownNumber(point);
            EXPECT_EQ(shownComma.Precision, shownPoint.Precision) << ToUtf8(comma);
            EXPECT_EQ(shownComma.Digits, shownPoint.Digits) << ToUtf8(comma);
            EXPECT_EQ(shownComma.Sign, shownPoint.Sign) << ToUtf8(comma);
        }
    }
}

TEST(Numbers, ThatTheLineCutShortensAreNeverReadAsOthers) {
    // Only the first 18 characters of a line are read: a number that runs past them is refused with its record, or
    // stored without its number, but never as its first digits. Each beside a line that the cut leaves whole.
    const struct {
        const char16_t* lines;
        bool cut;
        double value;
        double limit;
    } cases[] = {
        {u"EARTH 0.0812 OHM P;LIMIT 0.3000 OHM", false, 0.0812, 0.3},
        {u"EARTH      0.0812 OHM P;LIMIT 0.3000 OHM", false, 0.0812, 0.3},
        {u"EARTH       0.0812345 OHM P;LIMIT 0.3000 OHM", true, 0.0812345, 0.3},
        {u"EARTH 0.08123456789 OHM P;LIMIT 0.3000 OHM", true, 0.08123456789, 0.3},
        {u"EARTH 0.0812 OHM P;LIMIT      0.3000 OHM", false, 0.0812, 0.3},
        {u"EARTH 0.0812 OHM P;LIMIT        0.3000 OHM", true, 0.0812, 0.3},
        {u"EARTH 0.0812 OHM P;LIMIT       0.30001 OHM", true, 0.0812, 0.30001},
    };
    for (const char16_t* lineEnd : {u"\r\n", u"\n"}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(ToUtf8(c.lines));
            const UnicodeString text = u"TEST NUMBER 1;DATE 05-MAR-21;ITEM A;" + UnicodeString(c.lines) + u";";
            const CProtokoll record =
                ConvertRecord({.Text = StringReplace(text, u";", lineEnd, rfReplaceAll)}, Rules());
            EXPECT_TRUE(c.cut || GetsPassedReport(record));
            if (record.Damaged) {
                continue;
            }
            ASSERT_EQ(record.Values.size(), 1U);
            const auto value = TryTextToDouble(record.Values[0].Value);
            const auto limit = TryTextToDouble(record.Values[0].Limit);
            EXPECT_TRUE(c.cut ? !value || *value == c.value : value == c.value) << ToUtf8(record.Values[0].Value);
            EXPECT_TRUE(c.cut ? !limit || *limit == c.limit : limit == c.limit) << ToUtf8(record.Values[0].Limit);
        }
    }
}

TEST(IdFiles, HoldTheSameIdsAndLabelsInEveryLanguage) {
    const TIniFile german = IdFile("de");
    const TIniFile english = IdFile("en_GB");
    TStringList germanIds;
    TStringList englishIds;
    german.ReadSection(u"IDS", &germanIds);
    english.ReadSection(u"IDS", &englishIds);
    EXPECT_EQ(germanIds.getText(), englishIds.getText());

    const CLabels labels = Rules().Labels;
    for (int id = static_cast<int>(EIDS::LabelRecordId); id <= static_cast<int>(EIDS::LabelRcd); ++id) {
        if (id <= static_cast<int>(EIDS::LabelPelv) || EIDS{id} == EIDS::LabelUserDef || EIDS{id} == EIDS::LabelRcd) {
            EXPECT_EQ(german.ReadString(u"IDS", IntToStr(id), u"missing"), labels[EIDS{id}]);
        }
    }
}

}  // namespace
}  // namespace F6500
