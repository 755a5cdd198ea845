/*
 * Takes properties through their text form and back, chooses them from live objects with a filter,
 * compares and applies collections of named objects, and silences event handlers. The two `Text`
 * helpers flatten properties into one line joined by semicolons, so an expectation shows both
 * content and order. The fixture adds a filter and a button to a form; tests change the filter
 * between calls of `Filtered`, which reads the live object anew. The last test passes nulls and
 * expects the list of failed checks.
 */
#include "BTL/forms/BTL_ComponentUtilities.h"
#include "BTL/props/PROP_CPropList.h"
#include "BTL/props/PROP_Event.h"
#include "BTL/props/PROP_Filter.h"
#include "BTL/props/PROP_Object.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/GridPanel.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/BTL/controls/Fixtures.h"
#include "tests/support/Assertions.h"

using namespace PROP;

namespace {

// A component that can point to another of its kind. The reference is declared as a property, so a
// walk over the properties can follow it and be led round in a circle.
class TRing : public TComponent {
public:
    DECLARE_CLASS();
    using TComponent::TComponent;
    TRing* Next = nullptr;
};
DEFINE_CLASS(TRing, TComponent, MEMBER_PROPERTY(Next))

UnicodeString Text(const CProperties& properties) {
    TStringList lines;
    properties.GetProperties(&lines);
    UnicodeString text;
    for (const UnicodeString& line : lines.ToStringArray()) {
        // The separator depends on the text gathered so far: `a` and `b` give `a;b`, a single line
        // stays bare and no lines give an empty text.
        text += text.IsEmpty() ? line : u';' + line;
    }
    return text;
}

UnicodeString Text(const CObject& object) {
    CProperties properties;
    object.GetProperties(properties);
    return Text(properties);
}

class Properties : public test::FormTest {
protected:
    UnicodeString Filtered(TObject* obj) {
        CProperties properties;
        properties.SetProperties(obj, &filter);
        return Text(properties);
    }

    CFilter filter;
    TButton* button = Add<TButton>(u"Button");

public:
    // Public because the test bodies are derived classes: they could not form
    // `&Properties::Ignore` from a protected member of the base.
    void Ignore(TObject*) {}
    // Sets the member to null before the button is destroyed. A second call then deletes null,
    // which does nothing, and a test can tell from the member that the handler ran.
    void FreeButton(TObject*) { delete std::exchange(button, nullptr); }
};

}  // namespace

TEST(PropertyGrammar, ReadsAndWrites) {
    // `read` is what `ToString` gives after parsing, `written` is what `GetPropString` makes of
    // it. A bracket takes precedence over an equals sign: `Caption=a(b)` has the name `Caption=a`
    // and the value `b`. In the bracket form the last character counts as the closing one, so
    // `Hint(Hello` yields `Hell`.
    const struct {
        const char16_t *text, *read, *written;
    } cases[] = {
        {u"Hint(Hello)", u"Hint=Hello", u"Hint(Hello)"},
        {u"Hint(Hello", u"Hint=Hell", u"Hint(Hell)"},
        {u"Hint(", u"Hint=", u"Hint()"},
        {u"Caption=a = b", u"Caption=a = b", u"Caption(a = b)"},
        {u"Caption=a(b)", u"Caption=a=b", u"Caption=a(b)"},
        {u"visible", u"Visible=true", u"visible"},
        {u"invisible", u"Visible=false", u"invisible"},
        {u"readonly", u"ReadOnly=true", u"readonly"},
        {u"required", u"Required=true", u"required"},
        {u"active", u"Active=true", u"active"},
        {u"inactive", u"Active=false", u"inactive"},
        // As a live object has them.
        {u"Visible=True", u"Visible=True", u"visible"},
        {u"Active=True", u"Active=True", u"active"},
        {u"ReadOnly=False", u"ReadOnly=False", u"ReadOnly(False)"},
        // No property texts.
        {u"Visible", u"Old=1", u"Old(1)"},
        {u"", u"Old=1", u"Old(1)"},
    };
    for (const auto& [text, read, written] : cases) {
        // Starts from a known name and value. A text that is not accepted, such as the empty one
        // or `Visible` with a capital, leaves `Old=1` in place.
        CProperty property(u"Old", u"1");
        property.SetProperty(text);
        EXPECT_EQ(property.ToString(), read);
        EXPECT_EQ(property.GetPropString(), written);
    }
}

TEST_F(Properties, TheFilterChoosesByNameAndClassAtEveryDepth) {
    // A filter without names selects nothing, rather than everything.
    EXPECT_EQ(Filtered(button), u"");
    filter.PropertyNames.AddCommaText(u"Visible,Font,Size,Left");
    filter.FormExcludedNames.Add(u"Visible");
    // The button is expected to show this size too, although it was set on the form: it takes its
    // font from its parent.
    form->getFont()->setSize(12);
    form->setLeft(5);
    EXPECT_EQ(Filtered(button), u"Left=10;Font.Size=12;Visible=True");
    // `FormExcludedNames` works on the form alone; the button above still lists `Visible`.
    EXPECT_EQ(Filtered(form.get()), u"Left=5;Font.Size=12");

    // `TFont` is put into both lists, and `Font.Size` disappears: exclusion outweighs inclusion.
    // The form's class is not in `ClassNames`, so the form yields nothing at all.
    filter.ExcludedClassNames.Add(u"TFont");
    filter.ClassNames.AddCommaText(u"TButton,TFont");
    EXPECT_EQ(Filtered(button), u"Left=10;Visible=True");
    EXPECT_EQ(Filtered(form.get()), u"");
}

TEST_F(Properties, CollectionsGoItemByItem) {
    auto* grid = Add<TGridPanel>(u"Grid");
    grid->getRowCollection()->Add();
    const TCellItem* second = grid->getRowCollection()->Add();
    // The bracketed list is dealt out by position: the first value goes to the first row, the
    // second to the second. Reading below gathers the rows into the same form.
    CProperty(u"RowCollection.SizeStyle=[ssPercent,ssAbsolute]").ApplyProperty(grid);
    EXPECT_EQ(second->getSizeStyle(), ssAbsolute);

    filter.PropertyNames.Add(u"RowCollection");
    // The collection is chosen by `PropertyNames`, what is taken from its items by this second
    // list. A name the items do not have is passed over.
    filter.ItemPropertyNames.AddCommaText(u"Unknown,SizeStyle");
    EXPECT_EQ(Filtered(grid), u"RowCollection.SizeStyle=[ssPercent,ssAbsolute]");
}

TEST_F(Properties, ACircleOfReferencesIsWalkedOnce) {
    auto* first = form->AddComponent<TRing>(u"First");
    first->Next = form->AddComponent<TRing>(u"Second");
    // Closes the circle. The walk goes from First to Second and stops where it would come to First
    // again; without that stop it would not end.
    first->Next->Next = first;
    filter.PropertyNames.AddCommaText(u"Name,Next");
    EXPECT_EQ(Filtered(first), u"Name=First;Next.Name=Second");
}

TEST(PropertyObjects, TakeTheirTextsApart) {
    // Without quotes the text is one property, from the first bracket to the last character.
    // Quoting the first entry, as in the next case, makes it a list.
    EXPECT_EQ(Text(CObject(u"A", u"Hint(a),Left(3)")), u"Hint=a),Left(3");
    EXPECT_EQ(Text(CObject(u"A", u"\"Hint(a b)\",Left(3)")), u"Hint=a b;Left=3");
    // For a menu item, a text that is no property becomes the caption. Caption and shortcut come
    // after the other properties in the output, even when they are empty.
    EXPECT_EQ(Text(CMenuItem(u"A", u"Save as")), u"Caption=Save as;ShortCut=");
    EXPECT_EQ(Text(CMenuItem(u"A", u"\"Save\",Hint(x),invisible")), u"Hint=x;Visible=false;Caption=Save;ShortCut=");

    const ACaptionProp open(u"A", u"\"Open\",Hint(x),Left(3)");
    EXPECT_EQ(open.getCaption(), u"Open");
    EXPECT_EQ(open.GetPropString(), u"\"Open\",Hint(x),Left(3)");

    CMenuItem save(u"A");
    // Holds both a comma and quotes, the characters that delimit the list, so the way through
    // `GetPropString` and back tests the quoting.
    save.AddProperty(u"Caption", u"Save \"all\", now");
    save.AddProperty(u"ShortCut", u"Ctrl+S");
    EXPECT_EQ(Text(CMenuItem(u"B", save.GetPropString())), u"Caption=Save \"all\", now;ShortCut=Ctrl+S");
}

TEST_F(Properties, AMenuItemKeepsItsShortCutUnlessGivenAnotherOrNone) {
    auto* item = form->AddComponent<TMenuItem>(u"Item");
    const std::pair<UnicodeString, UnicodeString> cases[] = {
        {u"F5", u"F5"}, {u"-", u"Ctrl+S"}, {u"Strange", u"Ctrl+S"}, {u"", u""}};
    for (const auto& [stored, applied] : cases) {
        // Restores the shortcut at each turn, so that a result of `Ctrl+S` means it was kept. A
        // dash and an unknown text keep it, an empty text removes it.
        item->setShortCut(TextToShortCut(u"Ctrl+S"));
        CMenuItem(u"Item", u"\"Save\",\"" + stored + u"\"").ApplyProperties(item);
        EXPECT_EQ(ShortCutToText(item->getShortCut()), applied);
    }
    // An item without any properties is reported and leaves the component alone, hence the caption
    // from the loop is still there.
    EXPECT_EQ(test::FailedChecks([&] { CMenuItem(u"Item").ApplyProperties(item); }), "PROP_Object:285");
    EXPECT_EQ(item->getCaption(), u"Save");
}

TEST(PropertyObjects, HaveTwoOrdersAndRefuseASecondOfAName) {
    CObjects objects;
    objects.AddObject(new CObject(u"a", u"Left=1"));
    objects.AddObject(new CObject(u"B"));
    // Must exist before the next two additions, as each of them puts a message to the user. The
    // repeated name and the empty one are both refused.
    test::ScriptedUser user({IDNO, IDNO});
    objects.AddObject(new CObject(u"a", u"Left=2"));
    objects.AddObject(new CObject(u""));

    EXPECT_TRUE(user.Saw(u"Ambiguous Object : a") && user.Saw(u"Object Name is empty."));
    EXPECT_EQ(objects.size(), 2u);
    EXPECT_EQ(Text(*objects.Find(u"a")), u"Left=1");
    // `begin` follows the order of insertion, `sbegin` that of the names, where the capital `B`
    // sorts before the small `a`.
    EXPECT_EQ((*objects.begin())->getName(), u"a");
    EXPECT_EQ(objects.sbegin()->first, u"B");
}

TEST(PropertyObjects, DifferOnlyInWhatBothSidesHave) {
    CObjects ours;
    CObjects theirs;
    // `Top` exists on this side alone, `Left` on the other, and `Width` is equal, so just the hint
    // and the caption can count as differences.
    ours.AddObject(new ACaptionProp(u"Both", u"\"A\",Hint(x),Top(1),Width(2)"));
    theirs.AddObject(new ACaptionProp(u"Both", u"\"B\",Hint(y),Left(3),Width(2)"));
    ours.AddObject(new CObject(u"Same", u"Left=1"));
    theirs.AddObject(new CObject(u"Same", u"Left=1"));
    ours.AddObject(new CObject(u"Ours", u"Left=1"));
    theirs.AddObject(new CObject(u"Theirs", u"Left=2"));

    // The result goes into one of the two collections being compared and replaces what it held.
    // The values kept are those of `theirs`.
    ours.GetDifferenceOf(theirs, ours);
    ASSERT_EQ(ours.size(), 1u);
    EXPECT_EQ(Text(*ours.Find(u"Both")), u"Hint=y;Caption=B");
}

TEST_F(Properties, ApplyingSurvivesAHandlerThatFreesALaterComponent) {
    auto* panel = Add<TPanel>(u"Panel");
    // Setting the panel's width fires this handler, which deletes the button while it still waits
    // in `components`. The panel therefore has to come first in both lists; the other way round,
    // the button would be done before it is freed.
    panel->setOnResize(Bind<&Properties::FreeButton>(this));
    BTL::CComponents components;
    components.Add(panel);
    components.Add(button);
    CObjects objects;
    objects.AddObject(new CObject(u"Panel", u"Width=7"));
    objects.AddObject(new CObject(u"Button", u"Width=7"));

    objects.ApplyProperties(components);
    EXPECT_EQ(button, nullptr);
}

TEST_F(Properties, EventsAreSilencedRestoredCopiedAndCleared) {
    const TNotifyEvent handler = Bind<&Properties::Ignore>(this);
    auto* nested = button->AddComponent<TMenuItem>(u"Nested");
    nested->setOnClick(handler);
    form->setOnShow(handler);
    {
        // Takes the handlers away on construction, in nested components too, and puts them back at
        // the end of the scope.
        const CClearEvents silence(form.get());
        EXPECT_FALSE(nested->getOnClick() || form->getOnShow());
        // Set during the silence, this handler does not outlive it: the end of the scope restores
        // the earlier state, in which there was none.
        form->setOnHide(handler);
    }
    EXPECT_TRUE(nested->getOnClick() == handler && form->getOnShow() == handler);
    EXPECT_FALSE(form->getOnHide());

    auto* twin = Add<TButton>(u"Twin");
    auto* nestedTwin = twin->AddComponent<TMenuItem>(u"Nested");
    // The nested items correspond by their common name, so the handler reaches the twin's own
    // `Nested`.
    CopyEvents(button, twin);
    EXPECT_TRUE(nestedTwin->getOnClick() == handler);
    {
        const CClearEvents silence(form.get());
        // The silence has `twin` on record; its end must cope with a component that no longer
        // exists.
        delete twin;
    }

    // With false the form alone loses its handlers, with true the components below it do as well.
    ClearEvents(form.get(), false);
    EXPECT_TRUE(nested->getOnClick() && !form->getOnShow());
    ClearEvents(form.get(), true);
    EXPECT_FALSE(nested->getOnClick());
}

TEST_F(Properties, NullIsReportedAndNotFollowed) {
    // Typed nulls, so that each call below picks the overload meant; a bare `nullptr` would fit
    // several.
    constexpr TClass kNoClass = nullptr;
    TComponent* const none = nullptr;
    const TTypeKinds kinds{tkMethod};
    EXPECT_EQ(test::FailedChecks([&] {
                  // The elements of a braced list are evaluated from left to right, which fixes
                  // the order of the checks expected below.
                  for (const CPropList& list :
                       {CPropList(kNoClass), CPropList(kNoClass, &filter), CPropList(none), CPropList(none, kinds),
                        CPropList(none, &filter), CPropList(kNoClass, kinds)}) {
                      EXPECT_EQ(list.GetCount(), 0);
                  }
              }),
              "PROP_CPropList:35 PROP_CPropList:59 PROP_CPropList:73 PROP_CPropList:89 PROP_CPropList:102 "
              "PROP_CPropList:123");
    EXPECT_EQ(test::FailedChecks([&] {
                  // The second call runs just because the first returns false; were it true, the
                  // check of the class overload would be missing from the list.
                  EXPECT_FALSE(filter.IsObjectValid(none) || filter.IsObjectValid(kNoClass));
                  const CObject font(form->getFont(), &filter);
                  const CMenuItem item(static_cast<TMenuItem*>(nullptr));
                  CObjects().AddObject(nullptr);
                  // Ends in the same check as `CPropList(none, kinds)` above, so `ClearEvents`
                  // reads the handlers through that constructor.
                  ClearEvents(none, true);
              }),
              "PROP_Filter:115 PROP_Filter:123 PROP_Object:88 PROP_Object:259 PROP_Object:336 PROP_CPropList:89");
}
