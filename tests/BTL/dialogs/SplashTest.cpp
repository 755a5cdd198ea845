/*
 * Checks the splash window in both of its roles, shown without waiting by ShowSplash and run as a
 * modal about box by Execute. Each test writes picture, text and settings files into the product
 * folder and then looks at the resulting sizes, captions and positions. The files are read again
 * at each showing, so a test can add one and show the same form once more. ShowSplash also changes
 * state outside the form, the hourglass count and the top of the progress dialog, which HideSplash
 * puts back.
 */
#include "BTL/dialogs/BTL_ProgressDLG.h"
#include "BTL/dialogs/U_BTL_SplashDLG.h"
#include "platform/ids/StringTable.h"
#include "platform/vcl/Script.h"
#include "tests/support/Desktop.h"
#include "tests/support/Installation.h"
#include "tests/support/Pictures.h"
#include "tests/support/Testing.h"

namespace {

class Splash : public testing::Test {
protected:
    UnicodeString Write(const std::string& name, const std::string& bytes) const {
        return installation.Write("ProgramData/Product/" + name, bytes);
    }

    void WritePicture() const {
        TBitmap picture;
        test::PaintSample(picture, 400, 200);
        // Write is used here for the path it returns; the picture then replaces the empty file.
        picture.SaveToFile(Write("Splash.bmp", {}));
    }

    std::pair<int, int> Size() { return {splash->getWidth(), splash->getHeight()}; }

    test::Installation installation;
    test::ScriptedUser user;
    BTL::GAuto_FormPtr<TSplashDLG> splash;
};

TEST_F(Splash, TheWindowIsAsLargeAsItsParts) {
    splash->Execute();
    // No files exist yet, so this is the bare about box. Its 41 pixels of height are added to the
    // other parts below, and ShowSplash goes without them.
    EXPECT_EQ(Size(), std::pair(500, 41));

    WritePicture();
    splash->ShowSplash();
    EXPECT_EQ(Size(), std::pair(400, 200));
    EXPECT_EQ(splash->fLabel->getCaption(), UnicodeString::StringOfChar(u'.', 27)) << "The design caption stays";
    EXPECT_EQ(BTL::AHourGlassCursor::smDisabled, 1);
    splash->HideSplash();
    EXPECT_EQ(BTL::AHourGlassCursor::smDisabled, 0);

    // The two %s take Title and ExtraText in this order and %% gives one percent sign. The brace
    // and the backslash in the values must be escaped on the way in, or they would act as RTF
    // syntax.
    Write("Splash.rtf", "{\\rtf1 {\\b %s} %s, 100%%}");
    splash->Title = u"A{B";
    splash->ExtraText = u"C:\\par";
    splash->Execute();
    EXPECT_EQ(Size(), std::pair(400, 200 + 82 + 41));
    EXPECT_EQ(splash->fRtf->getBoundsRect(), Bounds(0, 200, 400, 82));
    EXPECT_EQ(splash->fRtf->getText(), u"A{B C:\\par, 100%");
}

TEST_F(Splash, TheSettingsPlaceLabelAnimationAndProgress) {
    WritePicture();
    Write("a.avi", test::Animation({clRed, clLime}));
    // %1:s picks ExtraText and %0:-4.2s picks Title, cut to two characters and padded on the right
    // to four, so "Title" becomes "Ti" and two spaces. The \n stays a backslash and an n in the
    // file and turns into a line break in the label.
    Write("Splash.ini",
          "[Splash]\nLabel=%1:s\\n%0:-4.2s|\nLabelWidth=100\nLabelFontColor=00FF00\nYOffset=100\nExProgressBarGap=10\n"
          "[Animate]\nFileName=a.avi\nLeft=3\nTop=5\nVisible=1\nActive=1\n");
    splash->Title = u"Title";
    splash->ExtraText = u"Extra";
    splash->ShowSplash();

    EXPECT_THAT(ToUtf8(splash->fLabel->getCaption()), testing::MatchesRegex("Extra\r?\nTi  \\|"));
    // A label 100 wide is centred in the 400 wide picture: (400 - 100) / 2 = 150.
    EXPECT_EQ(std::pair(splash->fLabel->getLeft(), splash->fLabel->getTop()), std::pair(150, 100));
    EXPECT_EQ(splash->fLabel->getFont()->getColor(), clLime);
    EXPECT_EQ(splash->fAnimate->getBoundsRect(), Bounds(3, 5, 8, 4));
    EXPECT_TRUE(splash->fAnimate->getShowing() && splash->fAnimate->getActive());
    // Centred, the 200 high window would begin 100 above the middle of the screen; YOffset=100
    // moves it down to the middle.
    EXPECT_EQ(splash->getTop(), Screen->getHeight() / 2);
    // The progress dialog is placed 10 pixels below the splash, the gap from the settings.
    EXPECT_EQ(TProgressDLG::smTop, splash->getBoundsRect().Bottom + 10);
    EXPECT_EQ(gBottomBuf, TProgressDLG::smTop);
    splash->HideSplash();
    EXPECT_EQ(TProgressDLG::smTop, 0);
}

TEST_F(Splash, TheAboutBoxOpensItsLinksAndIgnoresOtherClicks) {
    WritePicture();
    Write("Splash.rtf", "{\\rtf1 Text}");
    Write("Splash.ini", "[Splash]\nHttpVendor=vendor.example\n");
    // It records what is launched, so it has to exist before the dialog runs.
    const test::Desktop desktop;
    user.onForm = [&](TCustomForm& form) {
        platform::ClickMouse(splash->fImage, {5, 5});
        splash->fRtf->SetFocus();
        // The text passes the focus on, so no caret appears in it.
        EXPECT_FALSE(splash->fRtf->Focused());
        platform::ClickMouse(splash->fL_HttpVendor, {2, 2});
        // Neither the click on the picture nor the one on the link may close the dialog.
        EXPECT_EQ(form.getModalResult(), mrNone);
    };
    splash->Execute();
    EXPECT_EQ(splash->fL_HttpVendor->getFont()->getColor(), clWhite);
    ASSERT_EQ(desktop.launches.size(), 1U);
    EXPECT_THAT(desktop.launches[0].back(), testing::HasSubstr("://vendor.example"));
}

TEST_F(Splash, BrokenFilesGiveDefaultsOrAnError) {
    // Each value is unusable in its own way: empty, negative, no colour, too large to add to a
    // position, an animation without a file name and a section header that breaks off.
    Write("Splash.ini", "\1junk\n[Splash]\nImage=\nWidth=-4\nColor=pink\nYOffset=2147483647\n[Animate]\nVisible=1\n[");
    splash->Execute();
    EXPECT_EQ(Size(), std::pair(500, 41));
    EXPECT_EQ(splash->getColor(), clBlack);
    EXPECT_FALSE(splash->fAnimate->getVisible());

    Write("Splash.ini", "[Splash]\nLabel=%4:s\n");
    Write("Splash.bmp", "BM cut off");
    EXPECT_THROW(splash->ShowSplash(), EInvalidGraphic);
    // The label's format is reached only with a picture that loads. %4:s then asks for an argument
    // that does not exist, which raises the other exception.
    WritePicture();
    EXPECT_THROW(splash->ShowSplash(), EConvertError);
    EXPECT_FALSE(splash->getVisible());
}

}  // namespace
