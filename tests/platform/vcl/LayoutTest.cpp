/*
 * Checks where controls end up when they are aligned, anchored, sized by their text or placed on
 * tab pages. Each test builds a form, changes one thing after another and compares bounds at once,
 * mostly without showing the form or pumping messages, so layout has to follow each change
 * immediately. Expected numbers come from the client area and the sizes given at creation.
 */
#include "platform/vcl/ComCtrls.h"
#include "tests/platform/vcl/SampleForm.h"

// GoogleTest calls this when a comparison of rectangles fails; Bounds(0, 10, 200, 20) reads "0,10
// 200x20".
void PrintTo(const TRect& rect, std::ostream* out) {
    *out << rect.Left << ',' << rect.Top << ' ' << rect.Width() << 'x' << rect.Height();
}

namespace {

// Only the thickness across the aligned edge matters in the bounds; the alignment replaces the
// position and the other extent.
TPanel* AddAligned(TForm& form, TAlign align, const TRect& bounds) {
    auto* panel = form.AddControl<TPanel>(u"", &form, bounds);
    panel->setAlign(align);
    return panel;
}

}  // namespace

TEST(Layout, AlignedControlsShareTheClientAreaAtOnce) {
    TForm form(nullptr);
    form.SetClientSize(200, 100);
    // Added first, yet it gets what the others leave: 200 - 30 wide and 100 - 10 - 20 - 15 = 55
    // high. Top and bottom panels take the full width before the right one gets its share.
    TPanel* client = AddAligned(form, alClient, {});
    TPanel* right = AddAligned(form, alRight, Bounds(0, 0, 30, 0));
    TPanel* first = AddAligned(form, alTop, Bounds(0, 0, 0, 10));
    TPanel* second = AddAligned(form, alTop, Bounds(0, 0, 0, 20));
    TPanel* bottom = AddAligned(form, alBottom, Bounds(0, 0, 0, 15));
    EXPECT_EQ(second->getBoundsRect(), Bounds(0, 10, 200, 20));
    EXPECT_EQ(right->getBoundsRect(), Bounds(170, 30, 30, 55));
    EXPECT_EQ(client->getBoundsRect(), Bounds(0, 30, 170, 55));

    first->Hide();
    EXPECT_EQ(second->getTop(), 0);
    first->Show();
    EXPECT_EQ(second->getTop(), 10) << "a panel that comes back takes its old place";
    // The position decides the order among panels of one edge: at 50 it lies below the second
    // panel, so it is stacked after that one's 20 pixels.
    first->setTop(50);
    EXPECT_EQ(first->getTop(), 20);

    delete bottom;
    EXPECT_EQ(client->getHeight(), 70);
}

TEST(Layout, AnchorsSurviveAParentThatWasTooSmall) {
    test::TSampleForm form;
    form.name->setAnchors({akLeft, akTop, akRight});
    form.cancel->setAnchors({akRight, akBottom});
    form.check->setAnchors({akLeft});
    // Far too small for the controls, so their sizes cannot be derived from this state; the
    // distances of the first layout, at 300 by 200, must survive it.
    form.SetClientSize(10, 10);
    form.SetClientSize(400, 300);
    EXPECT_EQ(form.name->getBoundsRect(), Bounds(80, 8, 300, 21));
    EXPECT_EQ(form.cancel->getBoundsRect(), Bounds(315, 8, 75, 25));
    // Without a top or bottom anchor the box moves by half the growth in height: 100 / 2 = 50,
    // from 40 to 90.
    EXPECT_EQ(form.check->getTop(), 90);
}

TEST(Layout, BorderAndMenuKeepTheClientSize) {
    test::TSampleForm form;
    const int height = form.getHeight();
    form.setMenu(new TMainMenu(&form));
    EXPECT_GT(form.getHeight(), height);
    form.setBorderStyle(bsDialog);
    form.setBorderWidth(8);
    form.Show();
    Application->HandleMessage();
    EXPECT_EQ(form.getClientRect(), Bounds(0, 0, 300, 200));
}

TEST(Layout, ALabelFollowsItsTextAndItsParentsFont) {
    TForm form(nullptr);
    auto* label = form.AddControl<TLabel>(u"", &form, Bounds(100, 0, 60, 30), u"1");
    label->setAlignment(taRightJustify);
    const int narrow = label->getWidth();
    label->setCaption(u"one two three four five");
    EXPECT_GT(label->getWidth(), narrow);
    // Right-justified text grows to the left, so the right edge stays at 100 + 60.
    EXPECT_EQ(label->getBoundsRect().Right, 160);

    const int line = label->getHeight();
    label->setWordWrap(true);
    // Wrapping returns to the width given at creation and grows in height instead; without
    // automatic size the given height comes back too.
    EXPECT_EQ(label->getWidth(), 60);
    EXPECT_GE(label->getHeight(), 2 * line);
    label->setAutoSize(false);
    EXPECT_EQ(label->getBoundsRect(), Bounds(100, 0, 60, 30));

    form.getFont()->setSize(12);
    // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels, negative because the height
    // excludes the internal leading.
    EXPECT_EQ(label->getFont()->getHeight(), -16);
    // A font of its own cuts the label off from its parent's font, so the later size 8 no longer
    // reaches it.
    label->getFont()->setColor(clBlue);
    form.getFont()->setSize(8);
    EXPECT_EQ(label->getFont()->getHeight(), -16);
}

TEST(Layout, ALabelWithoutAcceleratorsShowsItsAmpersand) {
    TForm form(nullptr);
    auto* label = form.AddControl<TLabel>(u"", &form, {}, u"R&&D");
    // The doubled ampersand shows as one. A single one only marks the accelerator and takes no
    // width, until accelerators are switched off.
    const int withAmpersand = label->getWidth();
    label->setCaption(u"R&D");
    EXPECT_LT(label->getWidth(), withAmpersand);
    label->setShowAccelChar(false);
    EXPECT_EQ(label->getWidth(), withAmpersand);
}

TEST(Layout, OnlyTheActivePageShows) {
    TForm form(nullptr);
    auto* pages = form.AddControl<TPageControl>(u"", &form, Bounds(0, 0, 200, 100));
    TTabSheet* first = pages->AddPage(u"First", u"First");
    TTabSheet* second = pages->AddPage(u"Second", u"Second");
    auto* edit = form.AddControl<TEdit>(u"", second, Bounds(0, 0, 50, 21));
    form.Show();
    EXPECT_EQ(second->getBoundsRect(), first->getBoundsRect());
    EXPECT_FALSE(edit->getShowing());

    // Entering text brings the page of the edit to the front first. Once its tab is hidden that is
    // impossible, and the call throws.
    platform::EnterText(edit, u"x");
    EXPECT_EQ(pages->getActivePageIndex(), 1);
    EXPECT_FALSE(first->getVisible());
    second->setTabVisible(false);
    EXPECT_TRUE(first->getVisible());
    EXPECT_EQ(form.getActiveControl(), pages);
    EXPECT_THROW(platform::EnterText(edit, u"y"), EInvalidOperation);
}
