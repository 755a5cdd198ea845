/*
 * Writes properties as text and reads them back as text or as variants, on a combo box that adds
 * fields of further kinds. The texts travel along property paths, under single names, or as one
 * bracketed list that is spread over the items of a collection. Two more tests cover the names and
 * paths of components inside forms and frames, and the checks that report null arguments.
 */
#include "BTL/props/PROP_Typinfo.h"
#include "BTL/props/PROP_Utilities.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/Assertions.h"

namespace {

class TProbe : public TComboBox {
public:
    DECLARE_CLASS();
    TProbe() : TComboBox(nullptr) {}

    float Single = 0;
    double Double = 0;
    char Letter = 'a';
    Variant Value = 2.5;
    // Stays null, so that the path Missing.Name ends at an object that is not there. The write is
    // then dropped and the read gives an empty text.
    TFont* Missing = nullptr;
};
DEFINE_CLASS(TProbe, TComboBox, MEMBER_PROPERTY(Single), MEMBER_PROPERTY(Double), MEMBER_PROPERTY(Letter),
             MEMBER_PROPERTY(Value), MEMBER_PROPERTY(Missing))

class TTitleItem : public TCollectionItem {
public:
    DECLARE_CLASS();
    UnicodeString Title;
};
DEFINE_CLASS(TTitleItem, TCollectionItem, MEMBER_PROPERTY(Title))

struct TTwoTitles : TCollection {
    // Two items with empty titles: a list of three texts has one too many, a list of one leaves
    // the second item alone.
    TTwoTitles() : TCollection(TTitleItem::Class()) {
        Append(std::make_unique<TTitleItem>());
        Append(std::make_unique<TTitleItem>());
    }
};

}  // namespace

// All rows share one probe, so each read must show its own row and not a leftover. Color 255 reads
// as clRed because that constant is 0x0000FF. Letter takes just the first character. A text
// without its closing bracket counts as one item, so "[x" comes back as "[[x]".
TEST(PropertyText, ReadsBackWhatWasWritten) {
    // The decimal commas of the Single and Double rows need this locale. Single also shows
    // rounding to its own precision: 0.1 stored as a float is about 0.10000000149, yet must read
    // as 0,1.
    test::UseLocale(u"de_DE");
    const struct {
        const char16_t *path, *written, *read;
    } cases[] = {
        {u"Left", u"-12", u"-12"},
        {u"Color", u"CLRED", u"clRed"},
        {u"Color", u"255", u"clRed"},
        {u"Color", u"12345", u"12345"},
        {u"Cursor", u"crHandPoint", u"crHandPoint"},
        {u"Cursor", u"5", u"5"},
        {u"visible", u"false", u"False"},
        {u"Align", u"alBottom", u"alBottom"},
        {u"Letter", u"äb", u"ä"},
        {u"Single", u"0,1", u"0,1"},
        {u"Double", u"1,23456789012", u"1,23456789012"},
        {u"Font.Name", u"Courier New", u"Courier New"},
        {u"Items", u"[a,\"b c\"]", u"[a,\"b c\"]"},
        {u"Items", u"[x", u"[[x]"},
        {u"Items", u"", u"[]"},
        // What has no text, is missing, or cannot be reached.
        {u"Anchors", u"[akLeft]", u""},
        {u"Tag", u"7", u""},
        {u"Font", u"x", u""},
        {u"Nothing", u"x", u""},
        {u"Left.Name", u"x", u""},
        {u"Missing.Name", u"x", u""},
    };
    TProbe probe;
    for (const auto& [path, written, read] : cases) {
        // For the rows of the last group the write must neither raise nor change the property,
        // which the checks below the loop confirm for Font and Tag.
        PROP::SetPropPathValueFromString(&probe, path, written);
        EXPECT_EQ(PROP::GetPropPathValueAsString(&probe, path, false), read) << ToUtf8(path);
    }
    EXPECT_EQ(probe.getFont()->getName(), u"Courier New");
    EXPECT_EQ(probe.getTag(), 0);
    // With true as the last argument an object property yields its class name, where false gave an
    // empty text. An event is found in any case and shown in its declared spelling.
    EXPECT_EQ(PROP::GetPropValueAsString(&probe, u"Font", true), u"TFont");
    EXPECT_EQ(PROP::GetPropValueAsString(&probe, u"onclick", true), u"OnClick");
}

// The exception depends on the kind: EConvertError for numbers, ERangeError for a character
// without text, EPropertyError for an unknown enumeration name.
TEST(PropertyText, ABadTextRaisesAndChangesNothing) {
    TProbe probe;
    EXPECT_THROW(PROP::SetPropValueFromString(&probe, u"Left", u"wide"), EConvertError);
    EXPECT_THROW(PROP::SetPropValueFromString(&probe, u"Double", u"much"), EConvertError);
    EXPECT_THROW(PROP::SetPropValueFromString(&probe, u"Letter", u""), ERangeError);
    EXPECT_THROW(PROP::SetPropValueFromString(&probe, u"Align", u"alNowhere"), EPropertyError);
    EXPECT_EQ(probe.getAlign(), alNone);
}

TEST(PropertyVariant, FollowsTheKind) {
    TProbe probe;
    // 0xE4 is 228, which a signed char holds as 228 - 256 = -28. The variant carries that signed
    // number, not the character.
    probe.Letter = '\xE4';
    EXPECT_EQ(PROP::GetPropValueAsVariant(&probe, u"Visible").getType(), varInteger);
    EXPECT_EQ(PROP::GetPropValueAsVariant(&probe, u"Visible").toInt(), 1);
    EXPECT_EQ(PROP::GetPropValueAsVariant(&probe, u"Letter").toInt(), -28);
    EXPECT_EQ(PROP::GetPropValueAsVariant(&probe, u"Value").toDouble(), 2.5);
    EXPECT_TRUE(VarIsNull(PROP::GetPropValueAsVariant(&probe, u"Font")));
    EXPECT_TRUE(VarIsNull(PROP::GetPropValueAsVariant(&probe, u"TabVisible")));
}

TEST(PropertyText, CollectionItemsGoAsOneList) {
    TTwoTitles titles;
    UnicodeString text = u"untouched";
    EXPECT_FALSE(PROP::GetItemPropValuesAsString(&titles, u"Caption", text));
    EXPECT_FALSE(PROP::SetItemPropValuesFromString(&titles, u"Caption", u"[a]"));
    EXPECT_EQ(text, u"untouched");

    // The third text has no item and is dropped without making the call fail.
    EXPECT_TRUE(PROP::SetItemPropValuesFromString(&titles, u"Title", u"[a,\"b c\",surplus]"));
    // The shorter list replaces the first title and keeps "b c" in the second.
    EXPECT_TRUE(PROP::SetItemPropValuesFromString(&titles, u"Title", u"[z]"));
    EXPECT_TRUE(PROP::GetItemPropValuesAsString(&titles, u"Title", text));
    EXPECT_EQ(text, u"[z,\"b c\"]");
}

TEST(ComponentNames, OnlyWhatLiesInsideAFrameGetsAPath) {
    TComponent application(nullptr);
    auto* form = application.AddComponent<TForm>(u"Form");
    auto* outer = form->AddComponent<TEdit>(u"Edit");
    auto* inner = form->AddComponent<TFrame>(u"Frame")->AddComponent<TEdit>(u"Inner");
    // Its edit must not turn up in the names below: the search goes into the frame but not into
    // the data module.
    form->AddComponent<TDataModule>(u"Module")->AddComponent<TEdit>(u"Unreached");
    EXPECT_EQ(PROP::GetComponentName(outer), u"Edit");
    EXPECT_EQ(PROP::GetComponentName(inner), u"Form.Frame.Inner");

    TStringList names;
    names.Add(u"kept");
    PROP::GetChildNames(form, TCustomEdit::Class(), &names);
    // Names are appended, so the earlier entry keeps index 0 and Inner lands at 2, with its
    // component as the object.
    EXPECT_EQ(names.getCommaText(), u"kept,Edit,Inner");
    EXPECT_EQ(names.getObject(2), inner);
}

TEST(PropertyText, NullArgumentsAreReportedAndLeftAlone) {
    TProbe probe;
    // The typed null selects the overload that takes a property record instead of a name.
    const TPropInfo* none = nullptr;
    // The expected text holds source and line of each check in the order of the calls, so it must
    // follow when lines move in those two sources.
    EXPECT_EQ(test::FailedChecks([&] {
                  PROP::HasProp(nullptr, u"Left");
                  PROP::GetPropValueAsString(&probe, none, false);
                  PROP::SetPropValueFromString(nullptr, u"Left", u"1");
                  PROP::GetPropValueAsVariant(nullptr, none);
                  PROP::GetChildNames(&probe, TEdit::Class(), nullptr);
                  PROP::GetComponentName(nullptr);
              }),
              "PROP_Typinfo:27 PROP_Typinfo:71 PROP_Typinfo:258 PROP_Typinfo:274 PROP_Utilities:29 PROP_Utilities:44");
}
