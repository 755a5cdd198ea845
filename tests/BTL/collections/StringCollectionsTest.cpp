/*
 * Checks the string, id and number collections: lists, pairs, sets and maps, mostly through the
 * comma or delimited text they produce. Many tests run one object through a chain of edits, so an
 * expected value depends on the calls above it. Where a call is meant to fail a check,
 * FailedChecks catches the report and the test goes on to see what state was left behind.
 */
#include "BTL/collections/BTL_IntMaps.h"
#include "BTL/collections/BTL_IntSet.h"
#include "BTL/collections/BTL_STR_AutoStringList.h"
#include "BTL/collections/BTL_STR_I64StrMap.h"
#include "BTL/collections/BTL_STR_StrStrMap.h"
#include "BTL/collections/BTL_STR_StringIdPairList.h"
#include "BTL/collections/BTL_STR_StringNumberMaps.h"
#include "BTL/collections/BTL_STR_StringPairs.h"
#include "BTL/collections/BTL_STR_StringSet.h"
#include "BTL/core/UTL_SV_Int64Vector.h"
#include "BTL/core/UTL_SV_IntVector.h"
#include "platform/rtl/Exceptions.h"
#include "tests/support/Assertions.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

using BTL::CStringList;
using testing::ElementsAre;

BTL::CStringPairs Pairs(const UnicodeString& lines) {
    BTL::CStringPairs pairs;
    pairs.Add(CStringList(lines, true).get());
    return pairs;
}

TEST(StringList, Editing) {
    // RemoveFirst and RemoveAll ignore case, so D removes d, and a removes A as well; only " b c"
    // is left for the trim. After the additions and the prefix, DeleteAt(1, 2) takes out <x and
    // <y.
    CStringList list(u"a,\" b c\",A,d,a");
    list.RemoveFirst(u"D");
    list.RemoveAll(u"a");
    list.TrimEachLine();
    list.AddCommaText(u"x,y,z");
    list.Add_VA("%s=%d=2", "n", 1);
    list.AppendToLastLine(u"!");
    list.InsertPrefixToEachLine(u"<");
    list.DeleteAt(1, 2);
    EXPECT_EQ(list.GetDelimitedText(u"|"), u"<b c|<z|<n=1=2!");
    EXPECT_EQ(list.GetKeyOf(2), u"<n");
    EXPECT_EQ(list.GetValueOf(2), u"1=2!");
    EXPECT_EQ(list.GetKeyOf(0), u"");
    EXPECT_THROW(list.Set_VA(3, u"x"), EStringListError);

    // A count reaching past the end stops at the end. DeleteAllAt(1) then drops everything from
    // index 1 on, and the second DeleteLast below finds an empty list and does nothing.
    list.DeleteAt(2, 10);
    list.DeleteAllAt(1);
    EXPECT_EQ(list.GetCommaText(), u"\"<b c\"");
    list.DeleteLast();
    list.DeleteLast();
    list.AppendToLastLine(u"first");
    EXPECT_EQ(list.GetCommaText(), u"first");
}

TEST(StringList, CopiesAreDeepAndKeepTheOrderRules) {
    BTL::CSortedStringList sorted(dupAccept);
    for (const char16_t* text : {u"b", u"a", u"B"}) {
        sorted.Add(text);
    }
    BTL::CSortedStringList copy = sorted;
    EXPECT_TRUE(sorted.Delete(u"A"));
    EXPECT_FALSE(sorted.Delete(u"A"));
    copy->Add(u"a");
    // B never got in beside b, although the list was made with dupAccept, while the a added
    // through the arrow is kept as a second one.
    EXPECT_EQ(copy.GetCommaText(), u"a,a,b");
    EXPECT_TRUE(copy.ContainsAll(u"B,a"));
    EXPECT_FALSE(sorted.Contains(copy.get()));

    const UTL::GAutoPtr<BTL::CAutoStringList> shared = new BTL::CAutoStringList;
    shared->Add(u"x");
    const BTL::CAutoStringList other = *shared.get();
    EXPECT_TRUE(other.Equals(shared->get()));
    EXPECT_EQ(other.getRefCount(), 0);
}

TEST(StringList, AFileIsAnsiTextAndAMissingOneKeepsTheLines) {
    const test::TempFolder folder;
    CStringList list;
    // Byte 0x80 is the euro sign in the Windows ANSI code page, so this shows that the bytes are
    // not read as UTF-8.
    list.LoadFromFile(folder.Write("a.txt", "\x80\r\nb"));
    EXPECT_THROW(list.LoadFromFile(folder.Path("absent.txt")), EFOpenError);
    EXPECT_EQ(list.GetCommaText(), u"€,b");
}

TEST(StringPairs, FromAndToLists) {
    // Blanks around both halves are trimmed, an empty second half is allowed, and a line without
    // an equals sign is left out.
    BTL::CStringPairs pairs = Pairs(u" ID = KEY \nDELETED<1=\nskipped");
    EXPECT_EQ(pairs.GetText(u": ", u", "), u"ID: KEY, DELETED<1: ");
    // A pair with an empty second is taken as a finished condition and put in brackets; the other
    // becomes a comparison with a parameter.
    EXPECT_EQ(pairs.GetSQLParamFilter(), u"ID=:KEY and (DELETED<1)");
    EXPECT_EQ(pairs.GetSQLMasterLink(), u"");
    EXPECT_EQ(pairs.FindSecond(u"KEY"), &pairs[0]);
    EXPECT_EQ(pairs.FindFirst(u"id"), nullptr);

    CStringList lines(u"old");
    pairs.AddFirstsInFrontTo(lines);
    EXPECT_EQ(lines.GetCommaText(), u"ID,DELETED<1,old");

    pairs.clear();
    // Three firsts meet one second: the check fails, yet the pair that both lists can fill is
    // still added.
    EXPECT_EQ(test::FailedChecks([&] { pairs.Add(lines.get(), CStringList(u"1").get()); }), "BTL_STR_StringPairs:68");
    EXPECT_EQ(pairs.GetSQLMasterLink(), u"ID=1");
}

TEST(StringPairs, TheFirstMacroThatFitsWins) {
    BTL::CStringPairs macros = Pairs(u"%A=C:\\X\\\n%AB=C:\\Y\n%N=%AB\\n\n%Self=%Self\\s\n%Empty=");
    // %A stands before %AB and already fits, so its path without the closing backslash is joined
    // to the remaining B\f.
    EXPECT_EQ(macros.ReplaceMacroToPath(u"%AB\\f"), u"C:\\XB\\f");
    EXPECT_EQ(macros.ReplacePathToMacro(u"c:\\x\\c:\\x"), u"%A\\c:\\x");
    EXPECT_EQ(macros.ReplacePathToMacro(u"D:\\"), u"D:\\");
    // With the longest names first, %AB is tried before %A, and %N can resolve through %AB to
    // C:\Y.
    macros.SortByFirstLengths(true);
    EXPECT_EQ(macros.ReplaceMacroToPathRecursive(u"%N\\f"), u"C:\\Y\\n\\f");
    // %Self expands to itself, so this also shows that the recursion ends.
    EXPECT_TRUE(macros.ReplaceMacroToPathRecursive(u"%Self").StartsWith(u"%Self\\s"));
}

TEST(StringSet, IsCaseSensitiveAndOrdered) {
    BTL::CStringSet set(u"b,a,b,A");
    EXPECT_EQ(set.getCommaText(), u"A,a,b");
    set << CStringList(u"c,d").get() >> u"absent" >> BTL::CStringSet(u"a,d") << static_cast<TStrings*>(nullptr);
    EXPECT_EQ(set.GetDelimitedText(u"|"), u"A|b|c");
    EXPECT_TRUE(set.ContainsAll(u"c,A"));
    EXPECT_FALSE(set.ContainsAll(u"c,a"));
    // Removing a set from itself walks the very elements being erased.
    EXPECT_TRUE((set >> set).IsEmpty());
}

TEST(StrStrMap, FromParallelLists) {
    BTL::CStrStrMapEx map(u"q,p,q", u"1,2,3");
    map.Add(u"p", u"3");
    EXPECT_EQ(map.getDebugInfo(), u" [p]='3'   [q]='3' ");
    // The key order records each addition, repeated keys included, while the map holds the last
    // value per key.
    EXPECT_THAT(map.getKeyOrder(), ElementsAre(u"q", u"p", u"q", u"p"));
    EXPECT_EQ(map.Get1stKey(u"3"), u"p");
    EXPECT_EQ(map.GetValue(u"P"), u"");

    // The first pair is stored before the missing second value throws.
    EXPECT_EQ(test::FailedChecks([&] { EXPECT_THROW(map.SetValues(u"a,b", u"1"), EStringListError); }),
              "BTL_STR_StrStrMap:50");
    EXPECT_EQ(map.GetValue(u"a"), u"1");
}

TEST(I64StrMap, LookupByTextFollowsEveryChange) {
    BTL::CI64StrMap map;
    map.Add(9, u"A");
    map.Add(5, u"A");
    // Several ids may share a text, and Find names one of them: 9 here, then the newly added 2,
    // then 9 again once 2 is renamed. Delete drops only the 9, so 5 answers next.
    EXPECT_EQ(map.Find(u"A"), 9);
    map.Add(2, u"A");
    EXPECT_EQ(map.Find(u"A"), 2);
    map.Add(2, u"B");
    EXPECT_EQ(map.Find(u"A"), 9);
    map.Delete(u"A");
    EXPECT_EQ(map.Find(u"A"), 5);

    EXPECT_EQ(map.GetString(7), u"");
    EXPECT_EQ(map.GetCount(), 2);
    // Unlike GetString, the index operator inserts an empty entry for a missing id, which Find
    // then reports for the empty text.
    EXPECT_EQ(map[7], u"");
    EXPECT_EQ(map.Find(u""), 7);
    map = nullptr;
    EXPECT_EQ(map.Find(u"B"), 0);
}

TEST(I64StrMap, IdsTravelWithTheLines) {
    // Too large for 32 bits, so a narrowed id would show up.
    constexpr std::int64_t kLarge = std::int64_t{1} << 40;
    BTL::CI64StrMap map;
    map.Add(kLarge, u"large");
    map.Add(0, u"none");
    map.Add(-1, u"unknown");
    BTL::TStringIdPairList list;
    map.GetStringIdPairs(&list);
    EXPECT_EQ(list.getId(2), kLarge);
    EXPECT_EQ(list.getObject(1), nullptr);
    EXPECT_EQ(list.getId(-1), 0);

    list.setId(0, 3);
    // Lines whose id equals the second argument are left out, here "none" with 0; 3 and kLarge
    // remain.
    map.SetStringIdPairs(&list, 0);
    EXPECT_EQ(map.GetCount(), 2);
    EXPECT_EQ(map.GetString(3), u"unknown");
}

TEST(StringIdPairList, DeletesEveryObjectThatItDrops) {
    struct Counted : TObject {
        explicit Counted(int& count) : alive(++count) {}
        ~Counted() override { --alive; }
        int& alive;
    };
    int alive = 0;
    {
        BTL::TStringIdPairList list;
        list.setSorted(true);
        for (const char16_t* text : {u"a", u"a", u"b", u"c"}) {
            list.AddObject(text, new Counted(alive));
        }
        // The second a was refused as a duplicate and its object deleted. Delete frees the first,
        // and setId puts a number in place of b's object, which leaves only c alive.
        list.Delete(0);
        list.setId(0, 1);
        EXPECT_EQ(alive, 1);
        EXPECT_EQ(list.getId(1), 0);
        list.Clear();
        list.AddObject(u"d", new Counted(alive));
    }
    EXPECT_EQ(alive, 0);
}

TEST(StringNumberMaps, FromATableOfNames) {
    const char* const names[] = {"Beta", "Alpha", "Beta"};
    BTL::CStringInt32Map counts(names, 3);
    EXPECT_EQ(counts.ToValue(u"beta", -1), -1);
    // A name's value is its index in the table and the last one wins, so Beta is 2 and becomes 5;
    // an unknown name starts from 0.
    EXPECT_EQ(counts.IncValue(u"Beta", 3), 5);
    EXPECT_EQ(counts.IncValue(u"new", 3), 3);

    UTL::CInt64Vector values;
    BTL::CStringKeyMap(names, 3).AddValuesTo(values);
    EXPECT_EQ(values.getCommaText(), u"1,2");
}

TEST(IntSet, FreeValuesAndTheFileForm) {
    const int numbers[] = {4, -1, 2, 1, 2};
    const BTL::CIntSet set(numbers, 5);
    EXPECT_EQ(set.NextFreeValue(1), 3);
    EXPECT_EQ(set.NextFreeValue(4), 5);
    // A start above the largest member is pulled back to the largest plus one; an empty set
    // returns the start itself.
    EXPECT_EQ(set.NextFreeValue(10), 5);
    EXPECT_EQ(BTL::CIntSet().NextFreeValue(10), 10);
    EXPECT_EQ(BTL::CInt64Set{INT32_MAX}.NextFreeValue(INT32_MAX), std::int64_t{INT32_MAX} + 1);
    EXPECT_THROW(BTL::CIntSet{INT32_MAX}.NextFreeValue(INT32_MAX), ERangeError);

    const test::TempFolder folder;
    // The longer old content would leave a tail if saving did not truncate the file.
    set.SaveToFile(folder.Write("set.txt", "a longer former content"));
    EXPECT_EQ(folder.Read("set.txt"), "-1,1,2,4");
}

TEST(IntMaps, JoinAndFill) {
    EXPECT_EQ((BTL::CIntToStrMap{{2, u"b"}, {0, u""}, {1, u"a"}}.GetDelimitedValues(u";")), u";a;b");

    BTL::CIntToVarMap map{{1, 7}};
    // Adding keys resets the value of a key that is already there, so the 7 is lost.
    map.Add(UTL::CIntVector(UnicodeString(u"1,2")));
    EXPECT_EQ(map.size(), 2u);
    EXPECT_TRUE(VarIsEmpty(map[1]));
}

}  // namespace
