/*
 * Checks the helpers that tidy up a popup menu: which separators and items are shown, which
 * letters become hot keys, and which item is checked. Most tests describe a menu as comma text,
 * let a helper work on it and read the menu back in the same notation, so one string shows
 * captions, order and visibility together.
 */
#include "BTL/controls/BTL_CU_MenuItem.h"
#include "platform/rtl/Lists.h"
#include "tests/support/Assertions.h"

namespace {

using namespace BTL;

class MenuItems : public testing::Test {
public:
    void Clicked(TObject*) { ++clicks; }

protected:
    /// From comma text. An item is hidden when its caption is in brackets.
    void Fill(const UnicodeString& captions) {
        TStringList list;
        list.setCommaText(captions);
        // Makes Fill repeatable, as the items of the previous case would otherwise stay in front.
        DeleteAllMenuItems(menu);
        for (const UnicodeString& caption : list.ToStringArray()) {
            const bool hidden = caption.StartsWith(u"(");
            // SubString counts from 1, so for "(X)" it takes one character from position 2.
            menu->AddItem({}, hidden ? caption.SubString(2, caption.Length() - 2) : caption)->setVisible(!hidden);
        }
    }

    UnicodeString Captions() const {
        TStringList list;
        for (const TMenuItem* item : menu->getItems()) {
            list.Add(item->getVisible() ? item->getCaption() : u'(' + item->getCaption() + u')');
        }
        return list.getCommaText();
    }

    std::unique_ptr<TPopupMenu> popup{platform::Create<TPopupMenu>(nullptr)};
    // Belongs to the popup and must not be deleted on its own.
    TMenuItem* menu = popup->getItems();
    int clicks = 0;
};

TEST_F(MenuItems, SeparatorsStayOnlyBetweenVisibleItems) {
    // Leading and trailing separators are hidden, and of several in a row only the first stays.
    // The third case shows that a hidden separator comes back when visible items stand on both
    // sides.
    const std::pair<UnicodeString, UnicodeString> cases[] = {
        {u"-,A,-,-,B,-", u"(-),A,-,(-),B,(-)"}, {u"A,-,(X),-,B", u"A,-,(X),(-),B"}, {u"A,(-),B", u"A,-,B"},
        {u"(A),-,(B),-", u"(A),(-),(B),(-)"},   {u"A,-,(B)", u"A,(-),(B)"},
    };
    for (const auto& [before, after] : cases) {
        Fill(before);
        RethinkMenuSeparators(menu);
        EXPECT_EQ(Captions(), after);
    }
}

TEST_F(MenuItems, OneSeparatorLooksAsFarAsTheNext) {
    Fill(u"-,(A),(-),(B),C,-");
    // Only what follows counts, up to the next separator. Item 0 meets just the hidden A and
    // disappears; item 2 reaches C and is shown, although nothing visible stands before it; item 5
    // has nothing after it.
    for (const int index : {0, 2, 5}) {
        ShowEnableMenuSeparator(menu->getItem(index));
    }
    EXPECT_EQ(Captions(), u"(-),(A),-,(B),C,(-)");
    // The menu itself is no separator, which two checks report. The numbers are source lines of
    // BTL_CU_MenuItem and have to follow when that code moves.
    EXPECT_EQ(test::FailedChecks([&] { ShowEnableMenuSeparator(menu); }), "BTL_CU_MenuItem:60 BTL_CU_MenuItem:61");
}

TEST_F(MenuItems, HotKeysAreGivenInOrderAroundThoseInUse) {
    // Datei takes D, so the hidden Drucken gets r. The h is reserved by &hilfe, although that
    // comes later, so Hof gets o. In gyj_x the letters before the x are passed over, and dr finds
    // both of its letters taken. Captions that already contain an ampersand stay as they are.
    Fill(u"Datei,(Drucken),-,Hof,gyj_x,dr,&hilfe,End&");
    InsertShortCuts(menu);
    EXPECT_EQ(Captions(), u"&Datei,(D&rucken),-,H&of,gyj_&x,dr,&hilfe,End&");
    InsertShortCuts(nullptr);
}

TEST_F(MenuItems, ItemsAreShownByTheirContent) {
    Fill(u"(A),\"\"");
    // An item without a caption is hidden, whatever the arguments ask for; the last argument
    // disables A while it is shown.
    ShowEnableMenuItems(menu, true, false);
    EXPECT_EQ(Captions(), u"A,()");
    EXPECT_FALSE(menu->getItem(0)->getEnabled());
    ShowEnableMenuItems(popup.get(), true);
    EXPECT_TRUE(menu->getItem(0)->getEnabled());
    EXPECT_FALSE(menu->getItem(1)->getEnabled());

    TMenuItem* item = menu->getItem(0);
    CMenuItems children;
    children.Add(item->AddItem({}, u"Child"));
    children.HideAndDisableParentForAll();
    EXPECT_FALSE(item->getVisible());
    ShowEnableMenuItem(item);
    EXPECT_TRUE(item->getVisible());
    children.HideAndDisableForAll();
    // Unlike the plain variant, this one weighs the content: with its only child hidden the item
    // disappears, and a click handler alone is enough to bring it back.
    ShowEnableMenuItemEx(item);
    EXPECT_FALSE(item->getVisible());
    item->setOnClick(Bind<&MenuItems::Clicked>(this));
    ShowEnableMenuItemEx(item);
    EXPECT_TRUE(item->getVisible() && item->getEnabled());
}

TEST_F(MenuItems, AMenuOfTextsIsCheckedByCaption) {
    Fill(u"Old");
    TStringList texts;
    texts.setCommaText(u"&Copper,-,Carbon,R&&D");
    // Single ampersands are removed, while the doubled one, which stands for a visible "&", is
    // kept.
    SetMenuItems(menu, &texts, Bind<&MenuItems::Clicked>(this), false, 0);
    EXPECT_EQ(Captions(), u"Copper,-,Carbon,R&&D");
    menu->getItem(2)->Click();
    EXPECT_EQ(clicks, 1);

    // Marks all items but the separator; the query then returns the first one.
    MarkMenuItems(menu, true);
    EXPECT_EQ(GetCheckedMenuItem(menu), u"Copper");
    EXPECT_FALSE(menu->getItem(1)->getChecked());
    InsertShortCuts(menu);
    // Checks one item and unchecks the others. Ampersands are ignored in the comparison but case
    // is not, so "carbon" matches nothing and leaves no item checked.
    CheckMenuItem(menu, u"&Carbon");
    EXPECT_EQ(GetCheckedMenuItem(menu), u"Carbon");
    CheckMenuItem(menu, u"carbon");
    EXPECT_EQ(GetCheckedMenuItem(menu), u"");
}

}  // namespace
