/*
 * Checks the containers that hold variants: a vector that keeps element types through text and
 * conversion, maps keyed by number or name, and pairs that write SQL assignments.
 */
#include "BTL/collections/BTL_VARI_CInt64VariantMap.h"
#include "BTL/collections/BTL_VARI_CNameValuePairs.h"
#include "BTL/collections/BTL_VARI_CNativeIntVariantMap.h"
#include "BTL/collections/BTL_VARI_CStrVariantMap.h"
#include "BTL/collections/BTL_VARI_CVariants.h"
#include "BTL/core/UTL_CVariants.h"
#include "tests/support/Assertions.h"

namespace {

TEST(VariantVector, KeepsTypesThroughCommaTextAndTaggedValues) {
    BTL::CVariants values;
    values.setCommaText(u"1,\"a b\",2.5");
    UTL::CVariants tagged;
    values.GetVariants(tagged);
    const BTL::CVariants copy(tagged);

    EXPECT_EQ(copy.at(0).getType(), varInteger);
    EXPECT_EQ(copy.at(2).getType(), varDouble);
    EXPECT_EQ(copy.getCommaText(), u"1,\"a b\",2.5");
    EXPECT_TRUE(copy == values);
    values.pop_back();
    EXPECT_TRUE(values < copy);
    values.AssignArray(7);
    // After AssignArray one element is left; ordering goes element by element, so 1 against 7
    // decides despite the copy's greater length.
    EXPECT_TRUE(values == 7 && copy < values);
}

TEST(VariantMaps, AppendNeverHandsOutZero) {
    BTL::CNativeIntVariantMap map;
    map[-1] = u"a";
    // The next key after -1 would be 0, which is skipped.
    EXPECT_EQ(map.Append(u"b"), 1);
    map[5] = u"c";
    map.Delete(map.Append(u"d"));
    // Find must not insert the missing key, or the next Append would give 7 instead of 6.
    EXPECT_TRUE(VarIsEmpty(map.Find(6)));
    EXPECT_EQ(map.Append(u"e"), 6);

    BTL::CInt64VariantMap full;
    full[INT64_MIN] = full[INT64_MAX] = 1;
    // No key lies above INT64_MAX, so Append reports a failed check.
    EXPECT_EQ(test::FailedChecks([&] { full.Append(2); }), "BTL_VARI_CInt64VariantMap:89");
}

TEST(VariantMaps, NamesAreCaseSensitive) {
    BTL::CStrVariantMap map;
    map[u"name"] = u"true";
    map[u"Name"] = 4;
    EXPECT_EQ(map.FindPropertyInt(u"name", 9), 1);
    EXPECT_EQ(map.FindInt(u"name", 9), 9);
    EXPECT_EQ(map.FindInt(u"NAME", 9), 9);
    EXPECT_EQ(map.getDebugText(), u"[Name]='3:4;[name]='258:true;");
}

TEST(NameValuePairs, WriteAnSqlAssignmentList) {
    BTL::CNameValuePairs pairs;
    pairs.Add(u"GONE", 1);
    // Assign starts the list anew, which is why GONE is missing below.
    pairs.Assign(u"NAME", u"O'Neil");
    pairs.Add(u"BORN", Null());
    EXPECT_EQ(pairs.GetSqlUpdateAssign(), u"NAME='O''Neil',BORN=NULL");
}

}  // namespace
