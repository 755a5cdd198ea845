/*
 * Writes the properties of live forms, frames and menus to section files, reads them back into a
 * second, untouched form and compares the two. The comparison goes through `StateOf`, which turns
 * a live form into a list of text lines, so a difference shows up as a named property. The fixture
 * supplies two equally built forms: a test changes `form` and reads into `fresh`. Other tests
 * write the file by hand or look at its raw text, to fix the layout and what unknown, cut or
 * refused input does. `CRsrcDoc` tests depend on order: the document records first, then the form
 * changes, then `SetChanges` is called.
 */
#include "BTL/controls/CTL_BitBtn.h"
#include "BTL/controls/CTL_ComboBox.h"
#include "BTL/controls/CTL_Edit.h"
#include "BTL/controls/CTL_ImageList.h"
#include "BTL/controls/CTL_Label.h"
#include "BTL/props/PROP_RsrcDoc.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/win/Files.h"
#include "platform/win/Profile.h"
#include "tests/support/Assertions.h"
#include "tests/support/Installation.h"

using namespace PROP;
using testing::ElementsAre;

namespace {

// The members are initialised in the order in which they stand, after the `TForm` base and before
// the constructor's body. So `frame` must precede `inner`, `inner` must precede `edit`, and `menu`
// already exists when the body passes it to `setMenu`.
struct TSampleForm : TForm {
    TSampleForm() : TForm(nullptr) {
        setName(u"Main");
        setMenu(menu);
        SetClientSize(400, 300);
        // The button hangs on the right and bottom edges, so a later change of the form's size
        // moves it too. Reading a file back must then get both the form's size and the button's
        // place right.
        button->setAnchors({akRight, akBottom});
    }

    TLabel* label = AddControl<TLabel>(u"Label", this, Bounds(8, 8, 50, 13), u"A");
    TButton* button = AddControl<TButton>(u"Button", this, Bounds(8, 30, 75, 25), u"OK");
    TMemo* memo = AddControl<TMemo>(u"Memo", this, Bounds(8, 60, 100, 50));
    TComboBox* combo = AddControl<TComboBox>(u"Combo", this, Bounds(8, 120, 100, 21));
    TPageControl* pages = AddControl<TPageControl>(u"Pages", this, Bounds(8, 150, 100, 100));
    TTabSheet* firstPage = pages->AddPage(u"First", u"1");
    TTabSheet* secondPage = pages->AddPage(u"Second", u"2");
    // Two frames, one in the other, give objects with longer names: the edit inside appears in a
    // document as `Details.Inner.Edit`.
    TFrame* frame = AddControl<TFrame>(u"Details", this, Bounds(120, 8, 200, 200));
    TFrame* inner = frame->AddControl<TFrame>(u"Inner", frame, Bounds(0, 0, 150, 100));
    TEdit* edit = inner->AddControl<TEdit>(u"Edit", inner, Bounds(0, 0, 100, 21));
    TMainMenu* menu = AddComponent<TMainMenu>(u"Menu");
    // Names and captions differ here (`File` against `&File`), which shows in the menu test that
    // sections go by name and values hold the caption.
    TMenuItem* file = menu->getItems()->AddItem(u"File", u"&File");
    TMenuItem* recent = file->AddItem(u"Recent", u"Recent");
    TMenuItem* last = recent->AddItem(u"Last", u"Last");
    TMenuItem* save = file->AddItem(u"Save", u"Save");
    TMenuItem* help = menu->getItems()->AddItem(u"Help", u"Help");
    TMenuItem* about = help->AddItem(u"About", u"About");
};

/// One of each control of the base library.
struct TControlsForm : TForm {
    TControlsForm() : TForm(nullptr) { setName(u"Controls"); }

    TCTL_Edit* edit = AddControl<TCTL_Edit>(u"Edit", this, Bounds(8, 8, 100, 21));
    TCTL_Label* label = AddControl<TCTL_Label>(u"Label", this, Bounds(8, 40, 50, 13), u"A");
    TCTL_ComboBox* combo = AddControl<TCTL_ComboBox>(u"Combo", this, Bounds(8, 60, 100, 21));
    TCTL_BitBtn* button = AddControl<TCTL_BitBtn>(u"Button", this, Bounds(8, 90, 75, 25), u"OK");
    TCTL_ImageList* images = AddComponent<TCTL_ImageList>(u"Images");
};

/// "Object.Property=value" for each property.
std::vector<UnicodeString> Lines(const ADocument& document) {
    // Keeps the document's own order of objects and properties, so a test can check the order as
    // well as the content. An object without properties adds no line.
    std::vector<UnicodeString> lines;
    for (const auto& object : document.getObjects()) {
        CProperties properties;
        object->GetProperties(properties);
        for (const CProperty& property : properties) {
            lines.push_back(object->getName() + u'.' + property.ToString());
        }
    }
    return lines;
}

// Reads the live form through a new document and touches no file, so it can be called at any time
// before or after a read.
std::vector<UnicodeString> StateOf(TForm* form) {
    CFormDoc document(form);
    document.SetProperties(nullptr);
    return Lines(document);
}

class Documents : public testing::Test {
protected:
    // The texts hold characters that also have a meaning in the file: brackets, equals signs,
    // semicolons, leading blanks, quotes, commas and an empty line. A value that is not quoted or
    // escaped rightly on writing comes back different and fails the comparison.
    void ChangeTextsAndPlaces() {
        form->setCaption(u"Geräte = [1]; (2)");
        form->SetBounds(40, 50, 500, 450);
        form->label->setCaption(u"  Indented ");
        form->button->setCaption(u"\"Quoted\"");
        form->button->setHint(u"'a' and 'b'");
        form->memo->getLines()->setText(u"one, two\r\n\r\n\"three\"");
        form->memo->Hide();
        form->combo->getItems()->setCommaText(u"a,\"b c\"");
        // Must follow the line that fills the items: the comma text yields `a` and `b c`, and
        // index 1 picks the second.
        form->combo->setItemIndex(1);
        form->secondPage->setTabVisible(false);
        form->edit->setText(u"nested");
        form->save->setShortCut(TextToShortCut(u"Ctrl+S"));
    }

    /// What follows the header.
    std::string Body() const {
        const std::string text = installation.Read("doc.txt");
        // The search starts at 1 to pass the bracket that opens the header section at position 0.
        // The next bracket opens the first real section, so the changing dates in the header stay
        // out of the comparison.
        return text.substr(text.find('[', 1));
    }

    // Stands before `file`, whose initialiser calls it. As members are destroyed in reverse order,
    // the forms are gone before the installation is.
    test::Installation installation;
    const UnicodeString file = installation.Path("doc.txt");
    std::unique_ptr<TSampleForm> form{platform::Create<TSampleForm>()};
    std::unique_ptr<TSampleForm> fresh{platform::Create<TSampleForm>()};
};

}  // namespace

TEST_F(Documents, AFreshFormBecomesEqualToTheSavedOne) {
    ChangeTextsAndPlaces();
    form->label->getFont()->setColor(clRed);
    form->label->getFont()->setHeight(-14);
    form->edit->setReadOnly(true);
    form->frame->setAlign(alRight);
    form->about->setChecked(true);
    // Without this the final comparison would prove nothing, since two forms that never differed
    // are equal too.
    ASSERT_NE(StateOf(fresh.get()), StateOf(form.get()));

    // No path is given, so the document chooses its file itself. Both forms bear the name `Main`,
    // and therefore the read below meets the file written here.
    CFormDoc(form.get()).SetAndWrite(nullptr);
    CFormDoc(fresh.get()).ReadAndApply();

    EXPECT_THAT(StateOf(fresh.get()), testing::ContainerEq(StateOf(form.get())));
    EXPECT_EQ(fresh->edit->getText(), u"nested");
    EXPECT_TRUE(installation.Exists("UserData/i18n/Main"));
}

TEST_F(Documents, EveryControlOfTheBaseLibraryComesBackAsItWas) {
    const std::unique_ptr<TControlsForm> saved{platform::Create<TControlsForm>()};
    saved->edit->setText(u"abc");
    saved->edit->setRequired(true);
    saved->edit->setMaxValue(9.5);
    saved->label->SetTextHasAttributes(true);
    saved->label->setCaption(u"<b>bold</b>");
    saved->combo->getItems()->setCommaText(u"x,y");
    saved->combo->setItemIndex(1);
    saved->button->setIcon(BTL::EIcon::Filter);
    saved->images->setResourceName(BTL::kBtlIconsName);
    const std::unique_ptr<TControlsForm> restored{platform::Create<TControlsForm>()};
    // Makes sure that the settings above show in the state at all; a property the document left
    // out would otherwise go unnoticed when all of them are.
    ASSERT_NE(StateOf(restored.get()), StateOf(saved.get()));

    CFormDoc(saved.get()).SetAndWrite(file, nullptr);
    CFormDoc(restored.get()).ReadAndApply(file);

    EXPECT_THAT(StateOf(restored.get()), testing::ContainerEq(StateOf(saved.get())));
    EXPECT_EQ(restored->edit->getText(), u"abc");
    // The edit offers its text as a number as well. Such a view must not be stored, because
    // applying it after the text would overwrite `abc`.
    EXPECT_THAT(installation.Read("doc.txt"), testing::Not(testing::HasSubstr("IntValue")));
    // Files written before hold the views of the text too; they are passed over.
    CProperty(u"IntValue(0)").ApplyProperty(restored->edit);
    CProperty(u"FloatValue(0)").ApplyProperty(restored->edit);
    EXPECT_EQ(restored->edit->getText(), u"abc");
}

TEST_F(Documents, TheChangesAloneMakeAFreshFormEqual) {
    // Made while the form is still unchanged, since `SetChanges` compares the live form with what
    // was recorded here. Constructed after the changes, it would find no difference.
    CRsrcDoc changes(form.get(), true);
    ChangeTextsAndPlaces();
    changes.SetChanges();
    changes.SaveToFile(changes.GetFileName());
    // This document takes no record of `fresh`; it just carries the stored changes over. All other
    // properties already agree, because both forms are built alike.
    CRsrcDoc(fresh.get(), rdsmNone).ReadAndApply();

    EXPECT_THAT(StateOf(fresh.get()), testing::ContainerEq(StateOf(form.get())));
}

// The file name joins the names of the frames with an underscore, while the section inside uses a
// dot: `Details_Inner.txt` holds `[Details.Inner]`.
TEST_F(Documents, ANestedFrameIsFoundUnderItsStoredNameAndThenItsOwn) {
    form->inner->setHint(u"by path");
    CComponentDoc stored(form->inner);
    stored.SetAndWrite(nullptr);
    EXPECT_EQ(stored.GetDocName(), u"Details_Inner.txt");
    // Adds a second section under the frame's bare name, with another hint, so that the hint
    // applied tells which section was chosen. While both exist, the one with the full path wins.
    WritePrivateProfileString(u"Inner", u"Hint", u"by name", stored.GetFileName());

    CComponentDoc(fresh->inner).ReadAndApply();
    EXPECT_EQ(fresh->inner->getHint(), u"by path");

    // With the path's section gone, the bare name is the fallback. `fresh` still has the hint `by
    // path`, so the value `by name` can come just from this second read.
    DeletePrivateProfileSection(u"Details.Inner", stored.GetFileName());
    CComponentDoc(fresh->inner).ReadAndApply();
    EXPECT_EQ(fresh->inner->getHint(), u"by name");
}

TEST_F(Documents, TheSectionFormatIsSortedAndKeepsItsHeader) {
    CDocument document;
    // The quotes hold an entry with a blank together and are not part of the value: the file gets
    // `Caption=a b`. Label1 goes in before Button1, yet Button1 is written first.
    document.InsertNewObject(u"Label1")->SetProperties(u"\"Caption=a b\",Hint=x");
    document.InsertNewObject(u"Button1")->AddProperty(u"Caption", u"Prüfen");
    document.SaveToFile(file);
    EXPECT_THAT(GetPrivateProfileKeyNames(u"__INFO__", file),
                ElementsAre(u"CreationDateTime", u"CreationAuthor..", u"ChangeDate......", u"ChangeAuthor....",
                            u"Translation....."));
    // The file holds one byte for the umlaut. The literal is split after `\xFC` because the
    // letters `fe` that follow are hexadecimal digits and would be taken into the escape.
    EXPECT_EQ(Body(),
              "[Button1]\r\nCaption=Pr\xFC"
              "fen\r\n[Label1]\r\nCaption=a b\r\nHint=x\r\n");

    // Puts a marker into three header entries to see which of them the second save replaces: the
    // creation date and the translation keep it, the date of change does not.
    for (const char16_t* key : {u"CreationDateTime", u"ChangeDate......", u"Translation....."}) {
        WritePrivateProfileString(u"__INFO__", key, u"old", file);
    }
    document.getObjects().clear();
    document.InsertNewObject(u"Label1")->AddProperty(u"Caption", u"c");
    document.SaveToFile(file);
    EXPECT_EQ(GetPrivateProfileString(u"__INFO__", u"CreationDateTime", {}, file), u"old");
    EXPECT_EQ(GetPrivateProfileString(u"__INFO__", u"Translation.....", {}, file), u"old");
    EXPECT_NE(GetPrivateProfileString(u"__INFO__", u"ChangeDate......", {}, file), u"old");

    CDocument read;
    read.LoadFromFile(file);
    // Saving replaces the sections the document has and leaves the others alone. Button1 stays
    // though the document no longer holds it, while Label1 has lost its former `Hint=x`.
    EXPECT_THAT(Lines(read), ElementsAre(u"Button1.Caption=Prüfen", u"Label1.Caption=c"));
}

TEST_F(Documents, AMenuIsStoredLevelByLevel) {
    form->last->setCaption(u"Zuletzt, \"neu\"");
    form->save->setShortCut(TextToShortCut(u"Ctrl+S"));
    // An item without a name cannot be addressed in the file. It is left out of the expected text,
    // and so is `Below`, the named item under it.
    form->help->AddItem(u"", u"Unnamed")->AddItem(u"Below", u"Below");
    CMenuDoc stored(form->menu);
    stored.SetAndWrite(file, nullptr);
    // Each item with children gets a section of its own, which follows the section that mentions
    // it and goes down before the next sibling: `[File]`, then `[Recent]`, then `[Help]`. Within a
    // value the quotes are doubled.
    EXPECT_EQ(Body(),
              "[MAIN_MENU_ITEMS]\r\nFile=[\"&File\"]\r\nHelp=[\"Help\"]\r\n"
              "[File]\r\nRecent=[\"Recent\"]\r\nSave=[\"Save\",\"Ctrl+S\"]\r\n"
              "[Recent]\r\nLast=[\"Zuletzt, \"\"neu\"\"\"]\r\n"
              "[Help]\r\nAbout=[\"About\"]\r\n");
    // `FailedChecks` gives the failed checks as unit and number, so this text has to follow when
    // the check in that unit moves.
    EXPECT_EQ(test::FailedChecks([&] { stored.Apply(); }), "PROP_Document:275");

    fresh->about->setShortCut(VK_F1);
    CMenuDoc(fresh->menu).ReadAndApply(file);
    EXPECT_EQ(fresh->last->getCaption(), form->last->getCaption());
    EXPECT_EQ(fresh->save->getShortCut(), form->save->getShortCut());
    // The file has no shortcut for `About`, and that clears the F1 set above instead of keeping
    // it.
    EXPECT_EQ(fresh->about->getShortCut(), 0);
}

TEST_F(Documents, AMenuVisitsNoMoreTopLevelItemsThanThereAreObjects) {
    // One section makes one object, so one top-level item is visited. That is `File`, which has no
    // entry here; `Help` is second and keeps its caption.
    installation.Write("doc.txt", "[A]\nHelp=Hilfe\n");
    CMenuDoc(fresh->menu).ReadAndApply(file);
    EXPECT_EQ(fresh->help->getCaption(), u"Help");

    // Two sections let both top-level items be visited. `Help` takes its caption from the first
    // section, not from the line under `[B]`.
    installation.Write("doc.txt", "[A]\nHelp=Hilfe\nGone=x\n[B]\nHelp=Second\n");
    EXPECT_EQ(test::FailedChecks([&] { CMenuDoc(fresh->menu).ReadAndApply(file); }), "PROP_Object:338");
    EXPECT_EQ(fresh->help->getCaption(), u"Hilfe");
}

TEST_F(Documents, WhatIsUnknownIsPassedOverAndABadValueEndsTheApplying) {
    // Nothing has been written to this path yet, and reading it passes without an exception.
    CFormDoc(fresh.get()).ReadAndApply(file);
    installation.Write("doc.txt",
                       "[Gone]\nLeft=1\n[Label]\nGone=1\nGone.Left=1\nLeft.Top=1\nCaption=B\n"
                       "[Button]\nLeft=x\nCaption=never\n");
    // The unknown object and the unknown or unsuited property names before this point are skipped,
    // and the label gets its caption. `Left=x` is no number and ends the run, so the button's
    // caption below it is not applied.
    EXPECT_THROW(CFormDoc(fresh.get()).ReadAndApply(file), EConvertError);
    installation.Write("doc.txt", "[Button]\nAlign=alAll\n");
    EXPECT_THROW(CFormDoc(fresh.get()).ReadAndApply(file), EPropertyError);

    // The label's caption is the sole change made to `form`, so equality proves that nothing else
    // in the three reads left a trace in `fresh`.
    form->label->setCaption(u"B");
    EXPECT_THAT(StateOf(fresh.get()), testing::ContainerEq(StateOf(form.get())));
}

TEST_F(Documents, AFileCutAnywhereLeavesAFormThatTheWholeFileStillRestores) {
    CRsrcDoc changes(form.get(), rdsmOriginal);
    ChangeTextsAndPlaces();
    changes.SetChanges();
    changes.SaveToFile(file);
    const std::string whole = Body();

    // The bound is inclusive: the last turn writes the uncut text. All turns work on the same
    // form, so half values pile up, such as `Left=40` cut to `Left=4`, and the whole file must put
    // them right again.
    for (std::size_t length = 0; length <= whole.size(); ++length) {
        installation.Write("doc.txt", whole.substr(0, length));
        try {
            CRsrcDoc(fresh.get(), rdsmNone).ReadAndApply(file);
        } catch (const EConvertError&) {
        } catch (const EPropertyError&) {
        }
    }
    EXPECT_THAT(StateOf(fresh.get()), testing::ContainerEq(StateOf(form.get())));
}

TEST_F(Documents, OnlyChangesOfRecordedPropertiesCount) {
    CRsrcDoc all(form.get(), rdsmOriginal);
    CRsrcDoc_OnlyText texts(form.get(), rdsmOriginal);
    CRsrcDoc ofFrame(form->frame, rdsmOriginal);
    CRsrcDoc unrecorded(form.get(), rdsmCurrent);
    // A document made with `rdsmCurrent` lists the present values at once, as the other kind does
    // not need to. The form itself is not shown, yet its `Visible` is missing from the list.
    EXPECT_THAT(Lines(unrecorded), testing::Contains(u"Button.Width=75"));
    EXPECT_THAT(Lines(unrecorded), testing::Not(testing::Contains(u"Main.Visible=False")));
    EXPECT_THAT(Lines(CRsrcDoc_OnlyText(form->edit, rdsmCurrent)),
                ElementsAre(u"Details.Inner.Edit.Hint=", u"Details.Inner.Edit.Text="));

    form->button->setHint(u"B");
    form->button->setEnabled(false);
    form->memo->setLeft(9);
    form->frame->Hide();
    // The document still has the combo on record when `SetChanges` runs and must pass over it. The
    // member `combo` may not be used after this line.
    delete form->combo;
    form->AddControl<TButton>(u"New", form.get(), Bounds(0, 0, 9, 9));
    for (CRsrcDoc* document : std::initializer_list<CRsrcDoc*>{&all, &texts, &ofFrame, &unrecorded}) {
        document->SetChanges();
    }
    // Neither `Enabled`, which is not among the recorded properties, nor the deleted combo nor the
    // new button counts as a change.
    EXPECT_THAT(Lines(all), ElementsAre(u"Button.Hint=B", u"Memo.Left=9", u"Details.Visible=False"));
    EXPECT_THAT(Lines(texts), ElementsAre(u"Button.Hint=B"));
    // Hiding the frame counts in the document of the form but not in the frame's own, and a
    // document without a record of the original state finds no changes.
    EXPECT_TRUE(ofFrame.getObjects().empty() && unrecorded.getObjects().empty());

    all.SaveToFile(file);
    // Saving a document without objects removes the file, including what `all` has just written.
    // Doing it again when no file is left must not raise.
    ofFrame.SaveToFile(file);
    EXPECT_FALSE(all.Exists(file));
    EXPECT_NO_THROW(ofFrame.SaveToFile(file));
}

TEST_F(Documents, AWriteThatFailsRaises) {
    // A line break inside a value would end the entry and let `[Label]` start a section, so the
    // write has to be refused.
    form->button->setHint(u"two\r\n[Label]");
    EXPECT_THROW(CFormDoc(form.get()).SetAndWrite(file, nullptr), Exception);

    FileSetAttr(file, faReadOnly);
    // The texts of `fresh` hold no line break, which leaves the read-only attribute as the cause.
    EXPECT_THROW(CFormDoc(fresh.get()).SetAndWrite(file, nullptr), Exception);
    EXPECT_THROW(CRsrcDoc(fresh.get(), rdsmNone).SaveToFile(file), Exception);
}

TEST_F(Documents, WithoutItsComponentADocumentDoesNothing) {
    // The file has content that could be applied, so the calls below do not pass merely because
    // there is nothing to read.
    installation.Write("doc.txt", "[Label]\nCaption=B\n");
    EXPECT_EQ(test::FailedChecks([&] {
                  CRsrcDoc document(nullptr, rdsmOriginal);
                  document.SetProperties(nullptr);
                  document.SetCurrent();
                  document.ReadAndApply();
                  document.ReadAndApply(file);
                  // The cast gives the null a type and thereby picks the constructor that takes a
                  // menu.
                  CMenuDoc menu(static_cast<TMenu*>(nullptr));
                  menu.SetProperties(nullptr);
                  menu.ReadAndApply(file);
              }),
              "PROP_Document:165 PROP_Document:234");
}
