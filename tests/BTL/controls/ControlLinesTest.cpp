/*
 * Tests the manager that builds a form line by line. Its Add methods create the controls,
 * CalcLayout(number, top) then names, places and shows them and returns where the next block may
 * start, and values are read or set by line index or together through Lines. A manager built with
 * two more numbers puts its lines into the cells of a grid. Expected positions are worked out from
 * fixed gaps and from text widths measured on the form.
 */
#include "BTL/controls/BTL_ControlLineManager_AContolLine.h"
#include "BTL/controls/CTL_Edit.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/GridPanel.h"
#include "tests/BTL/controls/Fixtures.h"
#include "tests/support/Assertions.h"

namespace {

using BTL::CControlLineManager;

class ControlLines : public test::FormTest {
protected:
    static TCTL_Edit* AddEdit(CControlLineManager& to, const UnicodeString& caption, EEditValueType type,
                              int maxLength = 0, int width = 0, const UnicodeString& unit = {}) {
        // Add wants the unit before the width, the other way round than this helper. The cast
        // relies on kCLT_Edit making a TCTL_Edit.
        return static_cast<TCTL_Edit*>(to.Add(caption, BTL::kCLT_Edit, type, maxLength, unit, width));
    }

    static UnicodeString Values(const CControlLineManager& of) {
        BTL::CVariants values;
        // GetValues must clear the vector first, or this entry would show up in the result.
        values.emplace_back(u"stale");
        of.Lines.GetValues(values);
        UnicodeString text;
        for (const Variant& value : values) {
            text += (VarIsNull(value) ? u"null" : value.toString()) + u"|";
        }
        return text;
    }

    /// By its place among the names that CalcLayout(1, ...) gives.
    TControl* Named(int count, TComponent* owner = nullptr) {
        // The names exist only after CalcLayout. Within a line the extra check box counts first,
        // then the control, its caption or prefix, and its unit, even if the check box was made
        // later.
        return static_cast<TControl*>((owner ? owner : form.get())->FindComponent(u"comp_1_" + IntToStr(count)));
    }

    int TextWidth(const UnicodeString& text) { return form->getCanvas()->TextWidth(text); }

    CControlLineManager manager{form.get()};
};

TEST_F(ControlLines, ColumnsStartBehindTheWidestItemOfTheColumnBefore) {
    TControl* narrow = AddEdit(manager, u"U", kEVT_Int, 0, 60, u"V");
    manager.MakeExtraCheckBox(false);
    TControl* wide = manager.AddEdit2(0, 80, kEVT_Int, 0, u"5", 9, 1, u"A", 100);
    EXPECT_FALSE(narrow->getVisible());

    // Two lines of 21 with a gap of 4 after each, and 4 more at the end: 64.
    EXPECT_EQ(manager.CalcLayout(1, 10), 10 + 2 * (21 + 4) + 4);
    TControl *box = Named(1), *caption = Named(3), *unit = Named(4), *prefix = Named(6);
    EXPECT_EQ(box->getBoundsRect(), Bounds(4, 10, 12, 17));
    EXPECT_EQ(caption->getLeft(), 18);
    EXPECT_EQ(caption->getTop(), 12);
    // The prefix of the second line is the widest item in the first column and sets where both
    // edits start: 4 + 80 + 4 = 88. The units start behind the wider edit: 88 + 100 + 4 = 192.
    EXPECT_EQ(narrow->getBoundsRect(), Bounds(88, 10, 60, 21));
    EXPECT_EQ(unit->getLeft(), 192);
    EXPECT_EQ(prefix->getBoundsRect(), Bounds(4, 35, 80, 21));
    EXPECT_EQ(wide->getBoundsRect(), Bounds(88, 35, 100, 21));
    EXPECT_EQ(manager.Lines.GetHeight(), 46);
    // The extra check box adds its width of 12 and a gap of 2.
    EXPECT_EQ(manager.Lines[0]->GetWidth(0), caption->getWidth() + 14);

    // With UnitLeft at -1 the unit follows its own edit, 120 + 60 + 4 = 184, instead of a common
    // column. A control that already has a name keeps it.
    manager.SetLayout({.UnitLeft = -1, .MinControlLeft = 120}, 2, 0);
    EXPECT_EQ(narrow->getLeft(), 120);
    EXPECT_EQ(unit->getLeft(), 184);
    EXPECT_EQ(narrow->getName(), u"comp_1_2");
    EXPECT_THAT(form->getControls(), testing::Each(testing::Property(&TControl::getVisible, true)));
}

TEST_F(ControlLines, AnEditIsSizedByWidthThenLengthThenType) {
    const int digit = TextWidth(u"0");
    const struct {
        EEditValueType type;
        int maxLength, width, expected;
    } cases[] = {
        {kEVT_String, 5, 70, 70}, {kEVT_String, 10, 0, 10 * digit + 8},
        {kEVT_String, 1, 0, 25},  {kEVT_String, 300, 0, 100 * digit + 8},
        {kEVT_String, 0, 0, 400}, {kEVT_Bool, 0, 0, 25},
        {kEVT_Float, 0, 0, 60},   {kEVT_Date, 0, 0, 80},
    };
    // A given width wins. Otherwise the length counts as that many digits plus 8, but gives at
    // least 25 and at most 100 digits plus 8; a length of 300 still allows 300 characters. With
    // neither, the type decides.
    for (const auto& each : cases) {
        const TCTL_Edit* edit = AddEdit(manager, {}, each.type, each.maxLength, each.width);
        EXPECT_EQ(edit->getWidth(), each.expected);
        EXPECT_EQ(edit->getMaxLength(), each.maxLength);
    }
}

TEST_F(ControlLines, AnEditConvertsByItsValueType) {
    // German settings make the comma the decimal sign, which "2,25" needs.
    test::UseLocale(u"de_DE");
    const struct {
        EEditValueType type;
        Variant in, out;
    } cases[] = {
        {kEVT_Int, u"42", 42},
        {kEVT_Int, Null(), Null()},
        {kEVT_Float, 1.5, 1.5},
        {kEVT_Currency, u"2,25", 2.25},
        {kEVT_String, 7, u"7"},
        {kEVT_Time, 0.5, u"12:00:00"},
        {kEVT_Time, 3, u"00:00:00"},
        {kEVT_Time, u"13:05", u"13:05:00"},
        {kEVT_Time, TDateTime(44000.25), u"06:00:00"},
        {kEVT_Time, u"", Null()},
    };
    for (const auto& each : cases) {
        manager.Clear();
        AddEdit(manager, {}, each.type);
        // A time edit keeps just the fraction of a day: 0.5 is noon, 3 whole days are midnight and
        // 44000.25 is six o'clock. It gives its value back as text, or as null when empty.
        manager.SetValue(0, each.in);
        EXPECT_EQ(manager.GetValue(0).getType(), each.out.getType());
        EXPECT_EQ(manager.GetText(0), VarToStr(each.out));
    }
    EXPECT_THROW(manager.SetText(0, u"noon"), EConvertError);
}

TEST_F(ControlLines, AnEditStartsWithItsTextAndLimits) {
    // The upper limit is passed before the lower one. The starting text 50 stays although it is
    // above 9.
    const auto* edit = static_cast<TCTL_Edit*>(manager.AddEdit({}, kEVT_Int, 0, u"50", 9, 1, {}, 0));
    EXPECT_EQ(edit->getText(), u"50");
    EXPECT_EQ(edit->getMaxValue(), 9);
    EXPECT_EQ(edit->getMinValue(), 1);
}

TEST_F(ControlLines, CheckBoxesReadNumbersAsStates) {
    manager.AddCheckBox(u"Three", true);
    manager.MakeExtraCheckBox(true);
    manager.AddCheckBox(u"Two");
    EXPECT_TRUE(VarIsNull(manager.GetExtraCheckBoxValue(1)));
    manager.MakeExtraCheckBox(false);
    const struct {
        int in, three, extraThree, two;
    } cases[] = {{1, 1, 1, 1}, {0, 0, 0, 0}, {7, 2, 2, 1}, {-1, 2, 1, 1}};
    // 2 is the grayed state. A box with two states takes 7 and -1 as checked. With three states 7
    // grays both boxes, while -1 grays the main box but checks the extra one.
    for (const auto& each : cases) {
        for (const int line : {0, 1}) {
            manager.SetValue(line, each.in);
            manager.SetExtraCheckBoxValue(line, each.in);
        }
        EXPECT_EQ(manager.GetValue(0).toInt(), each.three);
        EXPECT_EQ(manager.GetExtraCheckBoxValue(0).toInt(), each.extraThree);
        EXPECT_EQ(manager.GetValue(1).toInt(), each.two);
        EXPECT_EQ(manager.GetExtraCheckBoxValue(1).toInt(), each.two);
    }
}

TEST_F(ControlLines, ACheckBoxIsFollowedByItsEditAndLabel) {
    manager.AddCheckBox2(false, 0, 96, u"mA");
    manager.AddCheckBox2(false, 0, 0, {});
    manager.CalcLayout(1, 50);
    // The 96 passed above comes out as an edit 80 wide, and the 0 of the next line as one 100
    // wide.
    EXPECT_EQ(Named(2)->getBoundsRect(), Bounds(22, 50, 80, 21));
    EXPECT_EQ(Named(3)->getLeft(), 108);
    EXPECT_EQ(Named(3)->getTop(), 52);
    EXPECT_EQ(manager.Lines[0]->GetCellWidth(), Named(3)->getBoundsRect().Right + 4);
    EXPECT_EQ(Named(5)->getWidth(), 100);
}

TEST_F(ControlLines, AComboBoxIsFilledOnceAndKeepsWhatItWasGivenBefore) {
    auto* fitted = manager.AddComboBox(csDropDownList, u"Class", u"A\r\nB and more\r\nC", 1, {}, 999);
    auto* extended = static_cast<TComboBox*>(manager.Add({}, BTL::kCLT_ComboBoxList, kEVT_None, 0, u"X,Y", 90));
    manager.AddComboBox2(csDropDown, 0, 0, u"X,Y", 0, {}, 0);
    auto* free = manager.AddComboBox(csDropDown, {}, {}, 0, {}, 0);
    // Texts and values set before the layout must survive it. Z is not in the list yet and is
    // added as its third item, which gives this line the value 2.
    manager.SetText(1, u"Z");
    manager.SetValue(2, 1);
    free->setText(u"typed");
    manager.CalcLayout(1, 0);

    EXPECT_EQ(manager.GetText(0), u"B and more");
    // The width comes from the widest item plus 30, not from the 999 passed in.
    EXPECT_EQ(fitted->getWidth(), TextWidth(u"B and more") + 30);
    EXPECT_EQ(extended->getItems()->getCommaText(), u"X,Y,Z");
    EXPECT_EQ(extended->getWidth(), 90);
    EXPECT_EQ(manager.GetText(3), u"typed");
    // The value of a combo box is the index of its item; typed text that matches no item gives -1.
    EXPECT_EQ(Values(manager), u"1|2|1|-1|");
}

TEST_F(ControlLines, CaptionAndHintGoToWhatStandsInTheFirstColumn) {
    AddEdit(manager, u"Plain", kEVT_Int);
    AddEdit(manager, u"Colon:", kEVT_Int);
    AddEdit(manager, {}, kEVT_Int);
    manager.AddComboBox2(csDropDown, 0, 0, u"A", 0, {}, 0);
    manager.SetHint(u"Help");
    manager.SetCaption(2, u"Nowhere");
    manager.SetCaption(3, u"Prefix");
    manager.CalcLayout(1, 0);

    EXPECT_EQ(manager.GetCaption(0), u"Plain:");
    EXPECT_EQ(manager.GetCaption(1), u"Colon:");
    EXPECT_EQ(manager.GetCaption(2), u"");
    EXPECT_EQ(Named(7)->getText(), u"Prefix");
    // SetHint applied to the line added last, to its combo box as well as its prefix.
    for (const TControl* control : {Named(6), Named(7)}) {
        EXPECT_EQ(control->getHint(), u"Help");
        EXPECT_TRUE(control->getShowHint());
    }
}

TEST_F(ControlLines, RadioLinesShareOneValueWithAndWithoutAGrid) {
    CControlLineManager grid(form.get(), 2, 3);
    form->Show();
    for (CControlLineManager* each : {&manager, &grid}) {
        AddEdit(*each, u"Count", kEVT_Int);
        TControl* first = each->AddRadio(u"A");
        each->AddLabel(u"Or", u"kept");
        each->AddRadio(u"B");
        each->AddRadio(u"C");
        each->AddCheckBox(u"On");
        each->CalcLayout(1, 0);
        // Six lines give four values: the three radio lines share one, which stands at the place
        // of the first and holds the index of the checked radio. C, added last, starts out
        // checked.
        EXPECT_EQ(Values(*each), u"null|2|kept|0|");

        BTL::CVariants values;
        values.assign({5, 1, u"other", 1});
        each->Lines.SetValues(values);
        // Indexes outside 0 to 2 change nothing, so B stays checked.
        each->Lines.SetRadioValue(3);
        each->Lines.SetRadioValue(-1);
        EXPECT_EQ(Values(*each), u"5|1|other|1|");

        platform::Click(first);
        EXPECT_EQ(each->Lines.GetRadioValue(), 0);
        // Unchecking the chosen radio through its line leaves none chosen.
        each->SetValue(1, false);
        EXPECT_EQ(each->Lines.GetRadioValue(), -1);
    }
}

TEST_F(ControlLines, TheTabKeyGoesLineByLine) {
    AddEdit(manager, {}, kEVT_Int);
    manager.AddEdit2(0, 0, kEVT_Int, 0, {}, 0, 0, {}, 0);
    manager.AddRadio(u"A");
    manager.MakeExtraCheckBox(false);
    manager.AddCheckBox2(false, 0, 0, {});
    manager.CalcLayout(1, 0);
    form->Show();
    manager.FocusControl(form.get());
    // The order within a line is not that of the names: the prefix 3 comes before its edit 2, and
    // 7 before 6. The extra check box 4 comes before its radio 5.
    for (const int count : {1, 3, 2, 4, 5, 7, 6}) {
        EXPECT_EQ(form->getActiveControl(), Named(count)) << count;
        platform::PressKey(*form, VK_TAB);
    }

    manager.Lines.SetReadOnly(true);
    // The first control is disabled by now, and FocusControl has to cope with that.
    manager.FocusControl(form.get());
    EXPECT_FALSE(Named(1)->getEnabled());
    EXPECT_FALSE(Named(4)->getEnabled());
}

TEST_F(ControlLines, EachGridColumnIsAsWideAsItsWidestLineAlsoWhenBuiltAgain) {
    CControlLineManager grid(form.get(), 2, 2);
    for (const int width : {50, 120}) {
        grid.Clear();
        const TControl* heading = grid.AddColumnLabel(u"A", {fsBold}, clRed);
        // An unknown line type gives null and takes up no cell, so the next edit still lands to
        // the right of the heading.
        EXPECT_EQ(grid.Add({}, BTL::EContolLineType{6}, kEVT_None, 0, {}, 0), nullptr);
        const TControl* right = AddEdit(grid, {}, kEVT_Int, 0, 30);
        const TControl* below = AddEdit(grid, {}, kEVT_Int, 0, width);

        EXPECT_EQ(grid.CalcLayout(1, 20), 20 + 66 + 4);
        // A column needs 8 before the edit and 4 behind it: 50 gives 62, 120 gives 132, and 30
        // gives the 42 of the second column. The second round must not reuse the widths of the
        // first.
        const int first = 8 + width + 4;
        EXPECT_EQ(heading->getParent()->getBoundsRect(), Bounds(0, 20, first + 42 + 4, 66));
        EXPECT_EQ(heading->getBoundsRect(), Bounds(1, 1, first, 31));
        EXPECT_EQ(right->getParent()->getBoundsRect(), Bounds(1 + first, 1, 42, 31));
        EXPECT_EQ(below->getParent()->getBoundsRect(), Bounds(1, 32, first, 31));
        EXPECT_EQ(below->getBoundsRect(), Bounds(8, 4, width, 21));
    }
}

TEST_F(ControlLines, ANameThatIsTakenIsShownAndSkipped) {
    // Stands in for the user when CalcLayout shows its message, so it has to exist by then.
    test::ScriptedUser user;
    Add<TEdit>(u"comp_1_2");
    manager.AddLabel(u"A");
    manager.AddLabel(u"B");
    const TControl* last = manager.AddLabel(u"C");
    manager.CalcLayout(1, 0);
    EXPECT_TRUE(user.Saw(u"comp_1_2"));
    // The taken number is used up and not passed on to the next control.
    EXPECT_EQ(last->getName(), u"comp_1_3");
}

TEST_F(ControlLines, AMissingLineOrValueIsReportedAndChangesNothing) {
    const std::string noLine = "BTL_ControlLineManager:310";
    EXPECT_EQ(test::FailedChecks([&] { manager.MakeExtraCheckBox(false); }), noLine);
    manager.AddLabel(u"A", 1);
    manager.AddRadio(u"B");
    EXPECT_EQ(test::FailedChecks([&] { manager.SetValue(2, 5); }), noLine);
    BTL::CVariants values;
    values.emplace_back(5);
    // One value for two lines: the check fails before the first line is changed, so the label
    // keeps its 1.
    EXPECT_EQ(test::FailedChecks([&] { manager.Lines.SetValues(values); }), "BTL_ControlLineManager:160");
    EXPECT_EQ(Values(manager), u"1|0|");
}

TEST_F(ControlLines, ManagerOrFormMayGoFirst) {
    const auto fill = [](CControlLineManager& each) {
        each.AddColumnLabel(u"A", {}, BTL::kKeepColor);
        each.AddComboBox2(csDropDown, 0, 0, u"A", 0, u"V", 0);
        each.MakeExtraCheckBox(false);
    };
    {
        // Both managers are destroyed at the end of this block and must take their controls off
        // the form.
        CControlLineManager lines(form.get());
        CControlLineManager grid(form.get(), 0, 0);
        fill(lines);
        fill(grid);
    }
    EXPECT_EQ(form->getControlCount(), 0);

    CControlLineManager grid(form.get(), 1, 2);
    fill(manager);
    fill(grid);
    // Here the form dies first. The destructors of grid and manager run afterwards and must not
    // touch controls that went with it.
    form.reset();
}

}  // namespace
