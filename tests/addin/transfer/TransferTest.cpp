/*
 * Exercises the transfer's helpers one at a time, without running a whole import. Where a test
 * needs the database or the translated texts, it calls GetAddIn() first and then builds a
 * LinkedHost, which supplies both. The comparison of value texts needs neither and checks one
 * reader against three separate functions, while the other tests compare with fixed results.
 */
#include <vector>

#include "addin/parser/F6500_types.h"
#include "addin/shell/F6500_addin.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "addin/transfer/F6500_report_items.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

// Device 1 has type 5 and takes its interval of 6. Device 2 has no type and device 3 has no row at
// all, so both fall back to type -1 and its 9.
TEST(Transfer, ADevicesIntervalIsItsTypesOrElseTheUnknownTypes) {
    GetAddIn();
    const test::LinkedHost linked;
    linked.Query(R"(
        UPDATE C_DEV_TYPE SET TEST_INTERVAL = 9 WHERE TYPE_ID = -1;
        INSERT INTO C_DEV_TYPE (TYPE_ID, TEST_INTERVAL) VALUES (5, 6);
        INSERT INTO C_DEVICE (DEV_ID, TYPE_ID) VALUES (1, 5), (2, NULL);)");
    CTransfer transfer(nullptr);
    EXPECT_EQ(transfer.GetDeviceTestInterval(1), 6);
    EXPECT_EQ(transfer.GetDeviceTestInterval(2), 9);
    EXPECT_EQ(transfer.GetDeviceTestInterval(3), 9);
}

TEST(Transfer, AValueWithoutANumberIsExplainedInTheUsersLanguage) {
    GetAddIn();
    test::LinkedHost linked;
    linked.Install("data/ids", "AddIns/TESMARO/Data/IDS");
    EXPECT_EQ(TextToDouble(u"230V"), 230);
    try {
        // The exception leaves while the message is still being put together, before the failure
        // is recorded. The failure therefore counts only if a number comes back, and then shows
        // that number.
        ADD_FAILURE() << TextToDouble(u"OPEN");
    } catch (const Exception& error) {
        EXPECT_EQ(error.getMessage(), u"The measured value holds no number.");
    }
}

// ReadShownNumber has to agree with GetSignChar, ValuePrecision and ValueDigits on each text. No
// results are spelled out here, so a change to one side alone shows up as a difference.
TEST(Transfer, AMeasuredValueShowsItsNumberAsTheValueTextsReadingsSayInEveryLocale) {
    const char16_t* const texts[] = {
        u"",
        u"OPEN",
        u"0",
        u"000",
        u"0.0",
        u"00.",
        u".",
        u".0",
        u"..",
        u"0..0",
        u"0.0.0",
        u"1.2.30",
        u"100",
        u"100.00",
        u"0.000",
        u"<0.10",
        u">12.50",
        u"-0.5 mA",
        u"+1.0",
        u"1e-3",
        u"<>5",
        u"> <3",
        u"230V 50Hz",
        u"x.y",
        u"00012.3400",
        u"123456789012.250",
        u"0.0000000001",
        u"1.,5",
        u"\u00B10,50",
    };
    // And every text of up to five characters that mixes zeros, digits, points, signs and letters.
    std::vector<UnicodeString> all(texts, texts + std::size(texts));
    constexpr std::u16string_view kAlphabet = u"01.>x";
    for (std::size_t count = 1, length = 1; length <= 5; ++length) {
        // After the multiplication, count is the number of texts of this length: 5, 25, 125, 625
        // and 3125, or 3905 in all.
        count *= kAlphabet.size();
        for (std::size_t number = 0; number < count; ++number) {
            UnicodeString text;
            // Reads number as digits in base 5, lowest first, so that each number gives a
            // different text. With length 2, number 7 gives index 2 and then index 1, which is
            // ".1".
            for (std::size_t rest = number, i = 0; i < length; ++i, rest /= kAlphabet.size()) {
                text += kAlphabet[rest % kAlphabet.size()];
            }
            all.push_back(text);
        }
    }
    // The two locales differ in their decimal separator, and the agreement must hold under both.
    // The assertions end the test at the first difference instead of reporting thousands.
    for (const char16_t* locale : {u"en_GB", u"de_DE"}) {
        test::UseLocale(locale);
        for (const UnicodeString& text : all) {
            const CShownNumber shown = ReadShownNumber(text);
            ASSERT_EQ(shown.Sign, GetSignChar(text)) << ToUtf8(text);
            ASSERT_EQ(shown.Precision, ValuePrecision(text)) << ToUtf8(text);
            ASSERT_EQ(shown.Digits, ValueDigits(text)) << ToUtf8(text);
        }
    }
}

/// Hundreds of refused records stay readable: those of one reason share it, in the order of the first of them, and
/// within each file when several were read. A flaw that the list has no words for, or a line that it does not know, is
/// told as damaged.
TEST(Transfer, RefusedRecordsAreListedByTheirReasons) {
    GetAddIn();
    test::LinkedHost linked;
    linked.Install("data/ids", "AddIns/TESMARO/Data/IDS");
    const auto name = [](const char16_t* id, const char16_t* item, const char16_t* file, EFlaw flaw,
                         std::int32_t line = 0, std::int32_t place = 0) {
        return CRecordName{id, item, file, 0, place, flaw, line, {}, {}, {}};
    };
    // The sixth record has neither number nor item, so it is named by its place, which counts from
    // 0: place 6 becomes "record 7". The last flaw is a value chosen to have no wording.
    const std::vector<CRecordName> records = {
        name(u"1", u"A", u"a.flk", EFlaw::CutOff),        name(u"2", u"", u"a.flk", EFlaw::SecondLabel, 4),
        name(u"3", u"", u"a.flk", EFlaw::CutOff),         name(u"4", u"", u"a.flk", EFlaw::SecondLabel, 5),
        name(u"", u"E", u"b.flk", EFlaw::SecondLabel, 4), name(u"", u"", u"b.flk", EFlaw::CutOff, 0, 6),
        name(u"7", u"", u"b.flk", EFlaw::Unclaimed),      name(u"8", u"", u"b.flk", static_cast<EFlaw>(200)),
    };
    EXPECT_EQ(ListRefusedRecords(records, false),
              u"1 (A), 3, record 7 of the transfer \u2013 cut off; 2, (E) \u2013 line 4 holds a second label; "
              u"4 \u2013 line 5 holds a second label; 7, 8 \u2013 damaged");
    EXPECT_EQ(ListRefusedRecords(records, true),
              u"a.flk: 1 (A), 3 \u2013 cut off; 2 \u2013 line 4 holds a second label; 4 \u2013 line 5 holds a second "
              u"label; b.flk: (E) \u2013 line 4 holds a second label; record 7 of the transfer \u2013 cut off; 7, 8 "
              u"\u2013 damaged");
    EXPECT_EQ(ListRecords(records, false), u"1 (A), 2, 3, 4, (E), record 7 of the transfer, 7, 8");
}

}  // namespace
}  // namespace F6500
