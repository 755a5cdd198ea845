/*
 * Checks a value that carries its own type: how it converts, changes type, nests in arrays and
 * crosses to the platform's Variant and back. Failures come in three forms here: a default handed
 * back, an EVariantError, or a failed check that lets the code run on.
 */
#include "BTL/core/UTL_CVariantImp.h"
#include "BTL/core/UTL_CVariants.h"
#include "BTL/streams/BTL_STRM_AStream.h"
#include "tests/support/Assertions.h"

namespace {

using UTL::CVariant;
using Type = UTL::EVariantDataType;

AnsiString Written(const CVariant& value) {
    BTL::COutStream stream;
    value.WriteTo(stream);
    return stream.str();
}

TEST(TaggedValue, ConvertsByType) {
    // Passed as the default to the numeric and date conversions, so finding it in a row means that
    // the conversion was refused.
    constexpr int kFails = -99;
    // 4294967297 is 2^32 + 1, and its integer form keeps the low 32 bits, giving 1, whereas 1e30
    // is refused. An array with one element converts like that element, though not to a date; with
    // two elements it does not convert.
    const struct {
        CVariant value;
        int integer;
        double real;
        double date;
        UnicodeString text;
    } cases[] = {
        {{}, 0, 0, 0, u""},
        {true, 1, 1, kFails, u"1"},
        {std::int64_t{4294967297}, 1, 4294967297, 4294967297, u"4294967297"},
        {-2.9, -2, -2.9, -2.9, u"-2.9"},
        {1e30, kFails, 1e30, 1e30, u"1E30"},
        {TDateTime(2.5), 2, 2.5, 2.5, u"1900-01-01 12:00:00"},
        {"2,5", 2, 2.5, 2.5, u"2,5"},
        {u"1900-01-01", 1900, kFails, 2, u"1900-01-01"},
        {"no date \x80", kFails, kFails, kFails, u"no date €"},
        {Variant(1.5F), 1, 1.5, 1.5, u"1.5"},
        {VarArrayOf({5}), 5, 5, kFails, u"5"},
        {VarArrayOf({5, 6}), kFails, kFails, kFails, u"?"},
    };
    for (const auto& [value, integer, real, date, text] : cases) {
        SCOPED_TRACE(ToUtf8(text));
        EXPECT_EQ(value.ToIntDef(kFails), integer);
        EXPECT_EQ(value.ToDoubleDef(kFails), real);
        EXPECT_EQ(value.ToDateTimeDef(kFails), date);
        EXPECT_EQ(value.ToStringDef(u"?"), text);
        EXPECT_EQ(CVariant::GetImp(value.Type())->Type(), value.Type());
    }
    EXPECT_TRUE(CVariant("1").ToBool());
    EXPECT_FALSE(CVariant("0").ToBool());
    EXPECT_THROW(CVariant("10").ToBool(), EVariantError);
    EXPECT_EQ(CVariant(AnsiString()).Type(), Type::AString);
    EXPECT_EQ(CVariant(static_cast<const char*>(nullptr)).Type(), Type::Null);
}

TEST(TaggedValue, ChangesItsTypeOrStaysAsItWas) {
    CVariant value = "abc";
    EXPECT_THAT([&] { value.ChangeType(Type::Int); }, testing::ThrowsMessage<EVariantError>("Int conversion error"));
    // The failed change to Int left "abc" in place, so it is still there to be wrapped in an
    // array.
    value.ChangeType(Type::Variants);
    EXPECT_EQ(Written(value), "[[\"abc\"]]");

    // A byte Variant has no counterpart here. Unlike a failed ChangeType, this assignment loses
    // the old content and leaves Null.
    EXPECT_THROW(value = Variant(std::uint8_t{1}), EVariantError);
    EXPECT_EQ(value.Type(), Type::Null);
}

TEST(TaggedValue, ArraysAreDeepAndChecked) {
    CVariant array = VarArrayOf({1, VarArrayOf({u"x", Null()})});
    const CVariant copy = array;
    EXPECT_EQ(test::FailedChecks([&] { array.SetItem(2, array.GetItem(-1)); }), "UTL_CVariant:723 UTL_CVariant:730");
    array = array.GetItem(1);
    // The array receives a copy of itself as its first element, so the nesting ends after one
    // level instead of forming a cycle.
    array.SetItem(0, array);

    EXPECT_EQ(Written(copy), "[[1,[[\"x\",NULL]]]]");
    EXPECT_EQ(Written(array), "[[[[\"x\",NULL]],NULL]]");
    EXPECT_THROW(CVariant(1).GetItem(0), EVariantError);
}

TEST(TaggedValues, CrossToPlatformArraysAndBack) {
    UTL::CVariants values;
    EXPECT_EQ(values.ToVariant().ArrayHighBound(), -1);
    values << true << 2 << std::int64_t{3} << 4.5 << TDateTime(5) << "a" << u"b" << CVariant();
    std::vector<TVarType> types;
    for (const Variant& element : VarArrayElements(values.ToVariant())) {
        types.push_back(element.getType());
    }
    EXPECT_THAT(types, testing::ElementsAre(varBoolean, varInteger, varInt64, varDouble, varDate, varString, varUString,
                                            varNull));

    // The bounds run from 1 to 2 and the first element stays 0, so SetItems must follow the
    // array's own bounds to read 0 and 7.
    Variant numbers = VarArrayCreate({{1, 2}}, varInteger);
    numbers.PutElement(7, 2);
    values.SetItems(numbers);
    // The unsigned 9U is refused in mid-run: 8 has already been added and stays, while 10 is not
    // reached.
    EXPECT_THROW(values.AddItems(VarArrayOf({8, 9U, 10})), EVariantError);
    EXPECT_EQ(values.get_DebugInfo(), u"[3]; 0; 7; 8");
}

}  // namespace
