/*
 * Exercises the growable vectors of numbers and the packed flags, from storage and sorted-set
 * operations to comma text and statistics. The set operations expect sorted input, which the tests
 * supply. Failed checks report and let the call return, so the tests can verify that the contents
 * stayed as they were.
 */
#include "BTL/core/UTL_Flags.h"
#include "BTL/core/UTL_SV_DoubleVector.h"
#include "BTL/core/UTL_SV_Int64Vector.h"
#include "BTL/core/UTL_SV_IntVector.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/Assertions.h"

namespace {

using testing::ElementsAre;
using UTL::CFlags;
using UTL::CIntVector;

TEST(SimpleVector, GrowsByItsStepOrToTheExactNeed) {
    // Room for 2 elements and a growth step of 5. The third Add therefore raises the capacity to
    // 7, and its argument comes from the very vector that has to grow.
    CIntVector items(CIntVector::kCapacity, 2, 5);
    items.Add(1).Add(2).Add(items[0]);
    EXPECT_EQ(items.getCapacity(), 7);
    // Growing by the step would give 12, but resize takes exactly 9. Shrinking and a small reserve
    // give no capacity back.
    items.resize(9);
    items.resize(4);
    items.reserve(1);
    EXPECT_THAT(items, ElementsAre(1, 2, 1, 0));

    const CIntVector copy = items;
    EXPECT_EQ(copy.getCapacity(), 9);
    // The copy took over the step as well: 9 + 5 = 14.
    EXPECT_EQ(copy.NewCapacity(), 14);
    EXPECT_THROW(items.resize(UINT32_MAX), std::length_error);
}

TEST(SimpleVector, InsertsAndRemovesAnywhere) {
    CIntVector items(2, 7);
    items.push_front(1);
    items.insert(items.begin() + 2, 2U, 5);
    // Appending the vector to itself turns 1,7,5,5,7 into ten elements; the erase then drops
    // indexes 5 to 8 and keeps the last 7.
    items.append(items);
    items.erase(items.begin() + 5, items.end() - 1);
    EXPECT_THAT(items, ElementsAre(1, 7, 5, 5, 7, 7));
    EXPECT_EQ(items.IndexOfMaxValue(), 1);
    EXPECT_EQ(items.Remove(5), 2);
    EXPECT_EQ(items.Remove(4), -1);
    EXPECT_THAT(items, ElementsAre(1, 7, 5, 7, 7));
    EXPECT_TRUE(CIntVector(u"1,7") < items);
    EXPECT_TRUE(items.Assign(nullptr).empty());
}

TEST(SimpleVector, WorksAsASortedSet) {
    CIntVector set(u"1,5,9");
    EXPECT_EQ(set.AddSorted(5, false), -1);
    EXPECT_EQ(set.AddSorted(5, true), 1);
    // The 5 is already present twice and gains no third copy, while 2 and 10 are merged in at
    // their places.
    set.Union(CIntVector(u"2,5,10"));
    EXPECT_THAT(set, ElementsAre(1, 2, 5, 5, 9, 10));

    CIntVector common;
    // The two fives in the set meet a single 5 and yield one.
    common.Intersect(set, CIntVector(u"0,1,3,4,5,6,10"));
    EXPECT_THAT(common, ElementsAre(1, 5, 10));
    set.DelAllSorted(5);
    set.DelAllSorted(CIntVector(u"1,3"));
    EXPECT_THAT(set, ElementsAre(2, 9, 10));
    set.Intersect(common);
    EXPECT_THAT(set, ElementsAre(10));
}

TEST(SimpleVector, AFailedCheckChangesNothing) {
    CIntVector items(u"1,2");
    EXPECT_EQ(test::FailedChecks([&] {
                  items.at(2) = 9;
                  EXPECT_EQ(items.getItem(-1), 0);
                  items.Swap(0, 2);
                  items.Delete(-1);
                  items.erase(items.end(), items.begin());
                  items.SetObjects(nullptr);
              }),
              "UTL_SV_GSimpleVector:132 UTL_SV_GSimpleVector:142 UTL_SV_GSimpleVector:377 UTL_SV_GSimpleVector:387 "
              "UTL_SV_GSimpleVector:354 UTL_SV_IntVector:90");
    // Here a failed check becomes a question to the user, and the scripted yes turns it into an
    // exception.
    const test::ScriptedUser user({IDYES});
    EXPECT_THROW(items.setItem(-1, 9), UTL::XAssert);
    EXPECT_TRUE(user.Saw(u"SimpleVector out of range. Index = -1, Size = 2"));
    EXPECT_THAT(items, ElementsAre(1, 2));
}

TEST(NumberVector, CommaTextIgnoresTheLocaleAndEndsAtAnEmptyPiece) {
    test::UseLocale(u"de_DE");
    // Comma text needs the point as decimal separator even in German, as the comma divides the
    // pieces. The empty piece ends the reading, so 7 is lost.
    EXPECT_EQ(UTL::CDoubleVector(u" 0.5 ,100, 1e20,,7").getCommaText(), u"0.5,100,1E20");
    EXPECT_EQ(UTL::CInt64Vector(u"-5000000000,1,").getCommaText(), u"-5000000000,1");

    CIntVector items(3, 9);
    EXPECT_THROW(items.setCommaText(u"1,x,3"), EConvertError);
    // The old nines are gone and the values before the bad piece remain. The next line checks that
    // the locale's separator is back despite the exception.
    EXPECT_THAT(items, ElementsAre(1));
    EXPECT_EQ(FormatSettings.DecimalSeparator, u',');
}

TEST(NumberVector, Statistics) {
    const UTL::CDoubleVector values(u"1,2,3,4");
    EXPECT_EQ(values.GetMean(), 2.5);
    // The squared deviations add up to 5 and are divided by n - 1 = 3. A single value, as below,
    // must not lead to a division by zero.
    EXPECT_EQ(values.GetVariance(), 5.0L / 3);
    EXPECT_EQ(UTL::CDoubleVector(u"3,4").GetNorm(), 5);
    EXPECT_EQ(UTL::CDoubleVector(u"3").GetStdDev(), 0);
    EXPECT_EQ(UTL::CDoubleVector().GetMean(), 0);
    EXPECT_EQ(UTL::CInt64Vector(u"5,-3,5").GetMinValue(), -3);
    EXPECT_EQ(CIntVector().GetMaxValue(), 0);
    // The sum stays in 32 bits and wraps around.
    EXPECT_EQ(CIntVector(u"2147483647,1").GetSum(), INT32_MIN);
}

TEST(NumberVector, TravelsInTheObjectSlotsOfAList) {
    TStringList list;
    list.setCommaText(u"a,b");
    CIntVector items(u"-4,5,6");
    // The list has two slots, so 6 is dropped. The next move overwrites the first slot and leaves
    // 5 in the second.
    items.MoveObjectsTo(&list);
    CIntVector(u"-7").MoveObjectsTo(&list);
    items.SetObjects(&list);
    EXPECT_THAT(items, ElementsAre(-7, 5));
}

CFlags Flags(const UnicodeString& text) {
    CFlags flags;
    flags.setCommaText(text);
    return flags;
}

TEST(Flags, BitsBeyondTheCountNeverComeBack) {
    CFlags flags(10, true);
    EXPECT_TRUE(flags.AreAllFlagsTrue());
    EXPECT_EQ(CFlags(flags, 4), CFlags(4, true));
    flags.setCount(3);
    // The operator flips the flags in place, so its unused result is no loss.
    ~flags;
    EXPECT_TRUE(flags.AreAllFlagsFalse());
    flags |= CFlags(16, true);
    // Growing from 3 to 9 must show zeros, although the OR had a source with 16 set bits.
    flags.setCount(9);
    EXPECT_EQ(flags._GetDebugInfo(), u"Byte-Count: 2 Bits: 1110 0000 0");
    EXPECT_FALSE(CFlags(0, true).AreAllFlagsTrue());
    EXPECT_TRUE(CFlags(0, true).AreAllFlagsFalse());
}

TEST(Flags, CombinesComparesAndTellsOfChanges) {
    CFlags flags = Flags(u"1,x,7,0");
    EXPECT_EQ((flags ^ Flags(u"1,1")).getCommaText(), u"0,1,1,0");
    // The shorter operand's unused bits count as zero within its one byte, which clears flags 4 to
    // 7. The ninth flag lies in the next byte and keeps its value.
    EXPECT_EQ((CFlags(9, true) & flags).getCommaText(), u"1,0,1,0,0,0,0,0,1");
    EXPECT_TRUE(CFlags(3, true) < CFlags(4));

    flags.ClearFlags(Flags(u"1,1"));
    EXPECT_FALSE(flags.Assign(Flags(u"0,0,1,0")));
    EXPECT_FALSE(flags.SetFlag(2, true));
    EXPECT_TRUE(flags.SetFlag(3, true));
    // Null clears the flags but keeps their count of 4; the result tells that something changed.
    EXPECT_TRUE(flags.Assign(nullptr));
    EXPECT_EQ(test::FailedChecks([&] { flags.setItem(4, !flags.getItem(-1)); }), "UTL_Flags:407 UTL_Flags:415");
    EXPECT_EQ(flags, CFlags(4));
}

}  // namespace
