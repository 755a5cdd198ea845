/*
 * Tests controls and graphics without a data source. Some tests set properties on controls that
 * have no parent; others show a sample form and send it mouse and key input, which also covers
 * focus and layout. Colours are checked by drawing a control into a bitmap and reading single
 * pixels. Handler counts the events, which tells changes made by code from those made by input.
 */
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Styles.h"
#include "platform/win/Resources.h"
#include "tests/platform/vcl/SampleForm.h"
#include "tests/support/Folders.h"

using test::Handler;

namespace {

// Each call draws the control afresh, so the pixel shows the style and skin in force at that
// moment.
TColor PixelOf(TControl* control, int x, int y) {
    TBitmap picture;
    platform::TakePicture(control, &picture);
    return picture.getCanvas()->getPixel(x, y);
}

}  // namespace

TEST(Controls, TheChoiceOfAListFollowsItsEntry) {
    Handler change;
    TComboBox combo(nullptr);
    combo.setStyle(csDropDownList);
    combo.setOnChange(change);
    combo.getItems()->setCommaText(u"a,b,c");
    EXPECT_EQ(combo.getItemIndex(), -1);
    combo.setItemIndex(1);
    // The chosen "b" moves from index 1 to 2 and stays chosen.
    combo.getItems()->Insert(0, u"z");
    EXPECT_EQ(combo.getText(), u"b");
    combo.DeleteSelected();
    EXPECT_EQ(combo.getText(), u"");
    // Three entries are left, so index 3 lies just past the end and chooses nothing.
    combo.setItemIndex(3);
    EXPECT_EQ(combo.getItemIndex(), -1);
    // None of the changes made by code so far may fire the event; the simulated input below must.
    EXPECT_EQ(change.calls, 0);

    combo.SimulateInput(u"c");
    EXPECT_EQ(combo.getItemIndex(), 2);
    EXPECT_EQ(change.calls, 1);
    // "b" has been deleted, and this style accepts nothing but listed texts.
    EXPECT_THROW(combo.SimulateInput(u"b"), EInvalidOperation);
}

TEST(Controls, ListsTakeRealInput) {
    test::TSampleForm form;
    auto* combo = form.AddControl<TComboBox>(u"", &form, Bounds(8, 60, 100, 21));
    auto* list = form.AddControl<TListBox>(u"", &form, Bounds(8, 90, 100, 60));
    auto* group = form.AddControl<TRadioGroup>(u"", &form, Bounds(120, 60, 100, 90));
    // The element type is spelled out because the three pointers have no common type that could be
    // deduced.
    for (TCustomListControl* each : std::initializer_list<TCustomListControl*>{combo, list, group}) {
        each->getItems()->setCommaText(u"ab,cd");
    }
    form.Show();
    combo->SetFocus();
    platform::TypeText(form, u"ab");
    EXPECT_EQ(combo->getItemIndex(), 0);
    // The keys add to the text already there; "abxy" matches no entry, so the choice is lost.
    platform::TypeText(form, u"xy");
    EXPECT_EQ(combo->getText(), u"abxy");
    EXPECT_EQ(combo->getItemIndex(), -1);

    list->SetFocus();
    EXPECT_EQ(list->getItemIndex(), -1);
    platform::ClickMouse(list, {10, 22});
    EXPECT_EQ(list->getItemIndex(), 1);
    platform::ClickMouse(group, {12, 66});
    EXPECT_EQ(group->getItemIndex(), 1);
    // The click has moved the focus from the list to the group. From the last button the down key
    // goes round to the first.
    platform::PressKey(form, VK_DOWN);
    EXPECT_EQ(group->getItemIndex(), 0);
}

TEST(Controls, CheckMarksFireOnceAndRadiosExcludeEachOther) {
    Handler click;
    test::TSampleForm form;
    form.check->setOnClick(click);
    form.check->setChecked(true);
    // Setting the same state again is no change and fires nothing, while the first call did fire
    // although it came from code.
    form.check->setChecked(true);
    EXPECT_EQ(click.calls, 1);

    auto* first = form.AddControl<TRadioButton>(u"", &form, {});
    auto* second = form.AddControl<TRadioButton>(u"", &form, {});
    first->setChecked(true);
    second->setChecked(true);
    EXPECT_FALSE(first->getChecked());

    TMenuItem menu(nullptr);
    for (const char16_t* caption : {u"&Light", u"Dark"}) {
        menu.AddItem(u"", caption)->setRadioItem(true);
    }
    // Find ignores case and the ampersands, both in the captions and in the text it is given.
    menu.Find(u"light")->setChecked(true);
    menu.Find(u"D&ark")->setChecked(true);
    EXPECT_FALSE(menu.getItem(0)->getChecked());
}

TEST(Controls, APageWithoutATabDoesNotTakeThePlaceOfAFreedOne) {
    TPageControl pages(nullptr);
    TTabSheet* freed = pages.AddPage(u"Freed", u"1");
    pages.AddPage(u"Hidden", u"2")->setTabVisible(false);
    TTabSheet* last = pages.AddPage(u"Last", u"3");
    // The active page deletes itself, and the control must pick a page that has a visible tab,
    // here the one after the hidden page.
    delete freed;
    EXPECT_EQ(pages.getActivePage(), last);
}

TEST(Controls, AMemoIsAListOfLines) {
    TMemo memo(nullptr);
    TStrings* lines = memo.getLines();
    // An empty line still counts as a line, so the next one must not take its place.
    lines->Add(u"");
    lines->Add(u"b");
    lines->Insert(1, u"a");
    EXPECT_THAT(lines->ToStringArray(), testing::ElementsAre(u"", u"a", u"b"));
    lines->Delete(0);
    lines->Delete(1);
    EXPECT_EQ(memo.getText(), u"a");
    lines->Delete(0);
    EXPECT_EQ(lines->getCount(), 0);
    // The last line end closes "y" and opens no third line.
    lines->setText(u"x\r\ny\r\n");
    EXPECT_EQ(lines->getCommaText(), u"x,y");
    EXPECT_THROW(lines->getString(2), EStringListError);
}

TEST(Controls, ARichEditReadsRtfHoweverDamaged) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {uR"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red255\green0\blue0;}{\*\generator x;}\b\cf1 Pr\'fcfen\b0\par
a\tab\{b\}\par})",
         u"Prüfen\r\na\t{b}"},
        {uR"({\rtf1 \u937?m \uc0\u-3913 })", u"Ωm \uF0B7"},
        {uR"({\rtf1 a}}}\cf99\fs99999999999 b\)", u"ab"},
        {u"plain {\\b text}", u"plain {\\b text}"},
    };
    TRichEdit edit(nullptr);
    for (const auto& [rtf, text] : cases) {
        edit.getLines()->setText(rtf);
        EXPECT_EQ(edit.getText(), text);
    }
}

TEST(Graphics, AResourceKeepsItsTransparencyThroughMaskAndList) {
    TBitmap flag;
    EXPECT_THROW(flag.LoadFromResourceName(platform::ThisModule(), u"Banner"), EResNotFound);
    flag.LoadFromResourceName(platform::ThisModule(), u"FLAG");
    TBitmap mask;
    // Mask changes the bitmap it is called on, so it works on a copy and the flag keeps its
    // colours for the list.
    mask.Assign(&flag);
    mask.Mask(flag.getCanvas()->getPixel(0, 1));
    TImageList list(4, 2);
    list.Add(&flag, &mask);

    TBitmap target;
    target.setWidth(4);
    target.setHeight(2);
    list.Draw(target.getCanvas(), 0, 0, 0);
    // This pixel is transparent in the flag, so the white of the new target shows through.
    EXPECT_EQ(target.getCanvas()->getPixel(1, 1), clWhite);
    EXPECT_EQ(target.getCanvas()->getPixel(2, 1), clRed);
}

TEST(Graphics, EachFormatReadsWhatItWrote) {
    const test::TempFolder folder;
    TBitmap source;
    source.SetSize(16, 16);
    TJPEGImage jpeg;
    TPngImage png;
    TIcon icon;
    TWICImage tiff;
    // The source comes first and is assigned to itself. It is then emptied and loaded again like
    // the others, and has to come back whole because the later formats copy from it.
    for (TGraphic* graphic : std::initializer_list<TGraphic*>{&source, &jpeg, &png, &icon, &tiff}) {
        graphic->Assign(&source);
        graphic->SaveToFile(folder.Path("picture"));
        // Emptied first, so that the width checked below can come from nowhere but the file.
        graphic->Assign(nullptr);
        graphic->LoadFromFile(folder.Path("picture"));
        EXPECT_EQ(graphic->getWidth(), 16) << ToUtf8(graphic->ClassName());
    }
    EXPECT_EQ(tiff.getImageFormat(), wifTiff);
    EXPECT_THROW(png.LoadFromFile(folder.Write("bad.png", "no picture")), EInvalidGraphic);
}

TEST(Styles, AStyleRecoloursOpenFormsAndASkinOneControl) {
    const test::TempFolder folder;
    test::TSampleForm form;
    form.Show();
    // The length is given because the literal contains a NUL.
    EXPECT_FALSE(TStyleManager::IsValidStyle(folder.Write("foreign.vsf", std::string("\x78\x9c\0\1", 4))));
    // The style is known by the name inside the file, not by the file's own name.
    const UnicodeString night = TStyleManager::LoadFromFile(folder.Write("a.vsf", "[Style]\nName=Night\nDark=1\n"));
    ASSERT_TRUE(TStyleManager::TrySetStyle(night));
    // The system colour resolves differently under each style, so the dark value is kept for
    // comparisons after the switch back.
    const TColor darkField = ColorToRGB(clWindow);
    EXPECT_NE(darkField, clWhite);
    EXPECT_EQ(PixelOf(form.name, 100, 10), darkField);
    EXPECT_EQ(PixelOf(&form, 2, 100), ColorToRGB(clBtnFace));
    EXPECT_FALSE(TStyleManager::TrySetStyle(u"Unknown", false));
    // The style applies to the whole program; going back also gives the skin below a light form to
    // stand out from.
    ASSERT_TRUE(TStyleManager::TrySetStyle(u"Windows"));

    TcxLookAndFeelPaintersManager::RegisterSkin(u"Coal", true);
    TcxLookAndFeel look(form.name);
    TdxSkinController controller(nullptr);
    controller.setSkinName(u"Coal");
    EXPECT_EQ(PixelOf(form.name, 100, 10), darkField);
    // The look's own setting outranks the controller, which still names Coal.
    look.setSkinName(u"");
    EXPECT_EQ(PixelOf(form.name, 100, 10), clWhite);
}
