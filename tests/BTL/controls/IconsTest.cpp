/*
 * Checks the icon resources, the image lists and the button glyphs by comparing pixels, and how
 * they follow a change between light and dark styles. The fixture registers a dark style of its
 * own, and the tests switch between styles while a list or button is alive. To find out whether a
 * switch caused a reload, a test first spoils the loaded pictures and then looks whether they have
 * come back.
 */
#include <set>

#include "BTL/controls/CTL_BitBtn.h"
#include "BTL/controls/CTL_ImageList.h"
#include "BTL/styles/Vs_cmasterstylemanager.h"
#include "BTL/styles/Vs_utilities.h"
#include "tests/BTL/controls/Fixtures.h"
#include "tests/support/Folders.h"

namespace {

using BTL::EIcon;
using test::PixelsOf;
using VclStyles::SetMasterStyle;

class Icons : public test::FormTest {
protected:
    // The style map is static and outlives a test, so it is emptied and filled again before the
    // first switch.
    Icons() {
        VclStyles::CMasterStyleManager::StyleMap = {};
        VclStyles::RegisterDefaultMasterStyles();
        VclStyles::RegisterMasterStyle(u"Night", u"Windows10 Dark", u"Darkroom", VclStyles::Dark);
        SetMasterStyle(u"Windows");
    }
    // Runs before the base class destroys the form, so the components still see this last switch,
    // and the next test starts with a light style.
    ~Icons() override { SetMasterStyle(u"Windows"); }

    // The bitmap holds two glyphs, which a caller has to cut apart to get a single picture.
    static std::vector<TColor> Glyphs(EIcon icon, bool dark) {
        TBitmap bitmap;
        EXPECT_EQ(BTL::LoadIconFromResource(&bitmap, icon, dark), 2);
        EXPECT_EQ(bitmap.getHeight(), 24);
        return PixelsOf(bitmap);
    }

    /// Drawn on white.
    static std::vector<TColor> Image(const TImageList* list, int index) {
        TBitmap bitmap;
        bitmap.SetSize(list->getWidth(), list->getHeight());
        list->Draw(bitmap.getCanvas(), 0, 0, index);
        return PixelsOf(bitmap);
    }

    /// Yellow, with a square of this colour at 4, 4 in the last cell.
    UnicodeString WriteStrip(const std::string& name, int width, int height, TColor color) {
        TBitmap bitmap;
        bitmap.SetSize(width, height);
        bitmap.getCanvas()->getBrush()->setColor(clYellow);
        bitmap.getCanvas()->FillRect({0, 0, width, height});
        bitmap.getCanvas()->getBrush()->setColor(color);
        // The last cell begins 16 pixels before the right and lower edges, so 12 before them is 4,
        // 4 inside that cell.
        bitmap.getCanvas()->FillRect(Bounds(width - 12, height - 12, 4, 4));
        bitmap.SaveToFile(folder.Path(name));
        return folder.Path(name);
    }

    // Index of the pixel at 4, 4 in a row-by-row dump of a 16 pixel wide image: 4 full rows and 4
    // more pixels, 68.
    static constexpr int kSquare = 4 * 16 + 4;
    test::TempFolder folder;
    TCTL_ImageList* list = form->AddComponent<TCTL_ImageList>(u"List");
};

TEST_F(Icons, EachHasALightAndADarkPictureOfItsOwn) {
    std::set<std::vector<TColor>> pictures;
    // Starts at 1 because 0 is EIcon::None. The set drops equal pictures, so 100 means that 50
    // icons in two variants all differ.
    for (int icon = 1; icon < BTL::kIconCount; ++icon) {
        for (const bool dark : {false, true}) {
            pictures.insert(Glyphs(static_cast<EIcon>(icon), dark));
        }
    }
    EXPECT_EQ(pictures.size(), 100u);

    EXPECT_EQ(BTL::GetIconResourceName(EIcon::SaveAs), u"BTL_ICON2_SAVE_AS");
    SetMasterStyle(u"Night");
    EXPECT_EQ(BTL::GetIconResourceName(EIcon::Commit), u"BTL_ICON2_DB_COMMIT_DARK");
    TBitmap bitmap;
    bitmap.SetSize(5, 5);
    // None still counts as one glyph, and the bitmap, 5 pixels wide before, is emptied.
    EXPECT_EQ(BTL::LoadIconFromResource(&bitmap, EIcon::None), 1);
    EXPECT_EQ(bitmap.getWidth(), 0);
}

TEST_F(Icons, TheSharedListHoldsEachIconAtItsValue) {
    // Fetched once, before the styles change: the list has to reload in place, because callers
    // keep this pointer.
    const TCTL_ImageList* icons = BTL::GetIconsImageList();
    EXPECT_EQ(BTL::GetIconsImageList(), icons);
    for (const bool dark : {false, true}) {
        SetMasterStyle(dark ? u"Night" : u"Windows");
        TBitmap find;
        BTL::LoadIconFromResource(&find, EIcon::Find, dark);
        // Keeps only the first of the two glyphs. Fuchsia is the transparent colour, so it appears
        // as white in an image drawn on white.
        find.setWidth(24);
        auto expected = PixelsOf(find);
        std::ranges::replace(expected, clFuchsia, clWhite);
        EXPECT_EQ(icons->getCount(), 51);
        EXPECT_TRUE(Image(icons, 13) == expected);
    }
    // Index 0 belongs to None and repeats the picture of EM, which keeps each other icon at the
    // index equal to its value.
    EXPECT_TRUE(Image(icons, 0) == Image(icons, EIcon::EM));
    EXPECT_EQ(BTL::GetIcons16x16ImageList()->getCount(), 56);
}

TEST_F(Icons, AListReloadsOnlyWhenTheDesignChanges) {
    list->BeginLoading();
    // While loading, the name is only stored; Loaded fetches the pictures.
    list->setResourceName(u"PADLOCK_ICONS");
    EXPECT_EQ(list->getCount(), 0);
    list->Loaded();
    const auto light = Image(list, 1);

    SetMasterStyle(u"Night");
    EXPECT_FALSE(Image(list, 1) == light);
    // Empties the list as a probe. Night and Windows10 Dark are both dark, so the switch has no
    // reason to reload and the list stays empty.
    list->Clear();
    SetMasterStyle(u"Windows10 Dark");
    EXPECT_EQ(list->getCount(), 0);

    list->setResourceName({});
    EXPECT_TRUE(Image(list, 1) == light);
    SetMasterStyle(u"Night");
    EXPECT_TRUE(Image(list, 1) == light);

    EXPECT_THROW(platform::Create<TCTL_ImageList>(form.get(), u"MISSING"), EResNotFound);
    // The constructor throws after the form was named as owner; only the list of the fixture may
    // remain there.
    EXPECT_EQ(form->getComponentCount(), 1);
}

TEST_F(Icons, AStripIsCutIntoTransparentCells) {
    // 48 by 32 pixels give 3 columns and 2 rows. The square turns up at index 5, so the last cell
    // of the strip is also the last image; the yellow background has become transparent.
    EXPECT_EQ(list->LoadImagesFromFile(WriteStrip("grid.bmp", 48, 32, clRed)), 6);
    EXPECT_EQ(Image(list, 5)[kSquare], clRed);
    EXPECT_EQ(Image(list, 5)[0], clWhite);
    EXPECT_EQ(Image(list, 4)[kSquare], clWhite);
    // 40 is no multiple of 16, so the whole bitmap becomes one image, as does one smaller than a
    // cell.
    EXPECT_EQ(list->LoadImagesFromFile(WriteStrip("odd.bmp", 40, 16, clRed)), 1);
    EXPECT_EQ(list->LoadImagesFromFile(WriteStrip("small.bmp", 12, 12, clRed)), 1);
}

TEST_F(Icons, AFolderGivesOneImageForEachFile) {
    const std::vector files{WriteStrip("a.bmp", 16, 16, clRed), WriteStrip("B.bmp", 16, 16, clBlue)};
    folder.Write("notes.txt", "");
    // Creates a folder whose name fits the mask; neither it nor the file inside may count.
    folder.Write("old.bmp/c.bmp", "");
    TStringList names;
    EXPECT_EQ(list->LoadImagesFromDirectory(folder.Path(), u"*.bmp", &names), 2);
    EXPECT_EQ(names.ToStringArray(), files);
    EXPECT_EQ(Image(list, 1)[kSquare], clBlue);

    // A missing folder is no error, but the two images loaded before are removed.
    EXPECT_EQ(list->LoadImagesFromDirectory(folder.Path("missing")), 0);
    EXPECT_EQ(list->getCount(), 0);
}

TEST_F(Icons, AButtonReloadsItsGlyphOnceForEachSwitch) {
    auto* button = Add<TCTL_BitBtn>(u"Button");
    button->setIcon(EIcon::Save);
    EXPECT_EQ(button->getKind2(), EBitBtnKind::Icon);
    EXPECT_EQ(button->getNumGlyphs(), 2);
    EXPECT_TRUE(PixelsOf(*button->getGlyph()) == Glyphs(EIcon::Save, false));

    SetMasterStyle(u"Night");
    EXPECT_TRUE(PixelsOf(*button->getGlyph()) == Glyphs(EIcon::Save, true));
    // Marks the glyph with an odd size. Neither showing the form nor a switch after the icon was
    // set to None may load over it, so the width stays 2.
    button->getGlyph()->SetSize(2, 1);
    form->Show();
    button->setIcon(EIcon::None);
    SetMasterStyle(u"Windows");
    EXPECT_EQ(button->getGlyph()->getWidth(), 2);
}

}  // namespace
