/*
 * Tests text markup, in which # starts a code for colour, style or symbol font and a backslash
 * takes the next character literally. Most drawing tests paint one bitmap through the markup
 * functions and a second by hand with plain font changes, then compare them pixel by pixel. The
 * control tests do the same with pictures of a label, and look for red pixels in an edit.
 */
#include "BTL/controls/BTL_DrawText.h"
#include "BTL/controls/CTL_Edit.h"
#include "BTL/controls/CTL_Label.h"
#include "platform/vcl/Script.h"
#include "tests/BTL/controls/Fixtures.h"

namespace {

using test::PixelsOf;

constexpr TRect kArea{10, 5, 110, 36};

struct Sheet : TBitmap {
    Sheet() {
        SetSize(160, 40);
        // The members below are initialised before this body runs, so canvas is already set. The
        // yellow brush makes filled background show up in the comparison.
        canvas->getBrush()->setColor(clYellow);
    }

    /// Draws without markup, and returns where the text ends.
    int Put(int x, int y, const UnicodeString& text) {
        canvas->TextOut(x, y, text);
        // The width is measured in the current font, so the font has to be set before the call.
        return x + canvas->TextWidth(text);
    }

    TCanvas* canvas = getCanvas();
    TFont* font = canvas->getFont();
};

std::vector<TColor> LookOf(TControl* control) {
    TBitmap picture;
    platform::TakePicture(control, &picture);
    return PixelsOf(picture);
}

TEST(Markup, PlainTextLosesJustTheCodes) {
    const std::pair<UnicodeString, UnicodeString> cases[] = {
        {u"", u""},          {u"50##", u"50#"},   {u"red#r", u"red"},   {u"ab#", u"ab"},
        {u"ab#x", u"abx"},   {u"ab\\", u"ab"},    {u"\\#cr", u"#cr"},   {u"#y3a#bc", u"a#bc"},
        {u"#y0abc", u"abc"}, {u"#yxabc", u"abc"}, {u"#y5ab", u"ab"},    {u"#y5", u""},
        {u"#xyz", u"z"},     {u"#Y#r", u"#r"},    {u"#c?a#s?b", u"ab"}, {u"#cr#sbA\\aB", u"AaB"},
    };
    // An unknown code takes the character behind it along, so "#xyz" leaves z, but at the end of
    // the text "ab#x" keeps its x. The number after #y counts characters taken as they are:
    // "#y3a#bc" takes "a#b", # included, and then c. A count beyond the end, as in "#y5ab", takes
    // what there is.
    for (const auto& [text, plain] : cases) {
        EXPECT_EQ(BTL::GetPlainText(text), plain) << ToUtf8(text);
    }
    EXPECT_FALSE(BTL::StrHasAttributes(u"abc"));
    EXPECT_TRUE(BTL::StrHasAttributes(u"a#b"));
    EXPECT_TRUE(BTL::StrHasAttributes(u"a\\b"));
}

TEST(Markup, EachCodeChangesTheFontForWhatFollows) {
    Sheet drawn, expected;
    drawn.font->setColor(clGreen);
    // The green set before the call is what #r returns to. Styles add up until #sn clears them,
    // the unknown colour in #c? changes nothing, and #y2 puts just "Wa" into the symbol font,
    // where it shows as Ωα.
    BTL::DrawLineText(drawn.canvas, kArea, u"#cr#sbWW#si#c?b#y2WaW#snc#su#rd", taLeftJustify, true);

    const int y = kArea.Top + 1;
    expected.font->setColor(clRed);
    expected.font->setStyle({fsBold});
    int x = expected.Put(kArea.Left + 1, y, u"WW");
    expected.font->setStyle({fsBold, fsItalic});
    x = expected.Put(x, y, u"b");
    x = expected.Put(x, y, u"Ωα");
    x = expected.Put(x, y, u"W");
    expected.font->setStyle({});
    x = expected.Put(x, y, u"c");
    expected.font->setColor(clGreen);
    expected.Put(x, y, u"d");
    EXPECT_TRUE(PixelsOf(drawn) == PixelsOf(expected));
}

TEST(Markup, TextIsPlacedByItsSizeInTheFirstFont) {
    // The position follows from the width in the regular font even though #sb makes the text bold,
    // so bold text is not exactly centred or flush right. DrawTextW also centres vertically in the
    // 31 rows of kArea, while DrawLineText starts one pixel below its top.
    const int width = Sheet().canvas->TextWidth(u"Wide");
    const int middle = 5 + (31 - Sheet().canvas->TextHeight(u"Wide")) / 2;
    const struct {
        decltype(&BTL::DrawTextW) draw;
        TAlignment alignment;
        TRect filled;
        TPoint start;
    } cases[] = {
        {BTL::DrawTextW, taLeftJustify, kArea, {10, middle}},
        {BTL::DrawTextW, taCenter, kArea, {10 + (100 - width) / 2, middle}},
        {BTL::DrawLineText, taRightJustify, {11, 6, 107, 36}, {107 - width, 6}},
    };
    for (const auto& [draw, alignment, filled, start] : cases) {
        Sheet drawn, expected;
        draw(drawn.canvas, kArea, u"#sbWide", alignment, false);
        expected.canvas->FillRect(filled);
        expected.font->setStyle({fsBold});
        expected.Put(start.X, start.Y, u"Wide");
        EXPECT_TRUE(PixelsOf(drawn) == PixelsOf(expected)) << int{alignment};
    }
}

TEST(Markup, ACellKeepsEarlierStepsAndSparesItsNeighbours) {
    constexpr TRect kCell{10, 5, 40, 25};
    Sheet drawn, expected;
    // #r changes no font here but splits the text into three steps. Each step fills from its own
    // start to the right edge, so the first H stays, the long run is cut off at 40, and the last
    // step begins beyond the cell and leaves no trace.
    BTL::DrawCellText(drawn.canvas, kCell, u"H#rHHHHHHHH#rHH", taLeftJustify, false);
    expected.canvas->TextRect({12, 5, 40, 25}, 12, 7, u"H");
    const int x = 12 + expected.canvas->TextWidth(u"H");
    expected.canvas->TextRect({x, 5, 40, 25}, x, 7, u"HHHHHHHH");
    EXPECT_TRUE(PixelsOf(drawn) == PixelsOf(expected));
}

using MarkupInControls = test::FormTest;

TEST_F(MarkupInControls, ALabelDrawsMarkupOnlyWhenAsked) {
    auto* plain = Add<TLabel>(u"Plain");
    auto* label = Add<TCTL_Label>(u"Marked");
    for (TLabel* each : {plain, static_cast<TLabel*>(label)}) {
        // A fixed size and an opaque background make the two pictures comparable.
        each->setAutoSize(false);
        each->setTransparent(false);
        each->setColor(clYellow);
        each->setCaption(u"#cr#suFailed");
    }
    EXPECT_TRUE(LookOf(label) == LookOf(plain));

    label->SetTextHasAttributes(true);
    const auto marked = LookOf(label);
    EXPECT_EQ(marked.front(), clYellow);
    label->setCaption(u"Failed");
    // The same words without codes differ until the font itself is made red and underlined.
    EXPECT_FALSE(LookOf(label) == marked);
    label->getFont()->setColor(clRed);
    label->getFont()->setStyle({fsUnderline});
    EXPECT_TRUE(LookOf(label) == marked);
}

TEST_F(MarkupInControls, AnEditShowsItsMarkupWhileItHasTheFocus) {
    auto* other = Add<TEdit>(u"Other");
    auto* edit = Add<TCTL_Edit>(u"Edit");
    edit->setText(u"#cr#su#sb__Failed");
    form->Show();
    // The edit must not have the focus at first, since it then shows the raw codes in its normal
    // colour.
    other->SetFocus();
    const auto isRed = [&] {
        // A TColor holds red in its lowest byte and blue in its third, so this asks for red above
        // 0xF0 and blue below 0x40.
        return std::ranges::any_of(LookOf(edit), [](TColor c) { return (c & 0xFF) > 0xF0 && c >> 8 < 0x4000; });
    };
    EXPECT_FALSE(isRed());
    edit->setTextHasAttributes(true);
    EXPECT_TRUE(isRed());
    edit->SetFocus();
    EXPECT_FALSE(isRed());
}

}  // namespace
