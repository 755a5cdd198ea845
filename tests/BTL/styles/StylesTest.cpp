/*
 * Checks how one master style drives the VCL style and the DevExpress skins together. Records come
 * from a built-in list, single registrations or a folder of style files, and choosing one applies
 * the platform style and the skins before the listeners hear of it. The current style, the map and
 * the skins are global, so the fixture puts them back after each test. The last test follows
 * single look-and-feel objects as the two skins change.
 */
#include "BTL/styles/Vs_cmasterstylemanager.h"
#include "BTL/styles/Vs_cprimaryskinmanager.h"
#include "BTL/styles/Vs_cskinmanager.h"
#include "BTL/styles/Vs_cstylechangednotification.h"
#include "BTL/styles/Vs_utilities.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/Folders.h"
#include "tests/support/Testing.h"

namespace {

using namespace VclStyles;
using testing::ElementsAre;

TEST(StyleMap, RecordsAreNumberedAsTheyArrive) {
    CStyleInfoMap map;
    map.RegisterDefaultStyles();
    EXPECT_EQ(map.Find(u"Amakrits")->ID, 1);
    EXPECT_EQ(map.Find(u"Windows10 SlateGray")->ID, 51);
    // The percent sign belongs to the name and must not be taken as a format. The dark style gets
    // a suffix here, the other keeps the bare name.
    EXPECT_EQ(map.Find(u"Vapor")->BuildStyleResourceName(u"100%s"), u"100%s_DARK");
    EXPECT_EQ(map.Find(u"Obsidian")->BuildStyleResourceName(u"A"), u"A");
    EXPECT_EQ(map.Find(u"carbon"), nullptr);

    // The master style Carbon uses the VCL style Jet, so the two lookups part. FindVcl prefers the
    // record that is itself named Jet; once that one is redirected to Sky below, Carbon is the
    // remaining match.
    map.Add(u"Carbon", {u"Jet", Light});
    EXPECT_EQ(map.Find(u"Carbon")->ID, 52);
    EXPECT_EQ(map.FindVcl(u"Jet")->Name, u"Jet");
    EXPECT_EQ(map.FindVcl(u"Carbon"), nullptr);
    map.Add(u"Jet", {u"Sky", Light});
    EXPECT_EQ(map.FindVcl(u"Jet")->Name, u"Carbon");
}

TEST(StyleMap, AFolderAddsItsFilesAndTheWayBack) {
    const test::TempFolder folder;
    CStyleInfoMap map;
    // An empty folder adds nothing, not even the Windows entry for the way back.
    map.RegisterFromDirectory(folder.Path());
    EXPECT_EQ(map.Find(u"Windows"), nullptr);

    // Registered before its file is found: the record must keep its number, skin and design and
    // merely gain the file.
    map.Add(u"Carbon", {u"Carbon", u"Darkroom", Dark});
    for (const std::string name : {"Carbon.vsf", "NightBlack.vsf", "My.darkmode.vsf", "Notes.txt"}) {
        // The content tells nothing about the design, so Dark has to come from "Black" or "dark"
        // in the file name.
        folder.Write(name, "not a style");
    }
    // The record is named after the file, blue, and not after the name held inside.
    folder.Write("blue.vsf", "[Style]\nName=Azure\n");
    map.RegisterFromDirectory(folder.Path());

    const CStyleInfo& carbon = *map.Find(u"Carbon");
    EXPECT_EQ(std::tie(carbon.ID, carbon.PrimarySkin, carbon.Design), std::tuple(1, UnicodeString(u"Darkroom"), Dark));
    EXPECT_EQ(carbon.StyleFile, folder.Path("Carbon.vsf"));
    EXPECT_EQ(map.Find(u"NightBlack")->Design, Dark);
    EXPECT_EQ(map.Find(u"My.darkmode")->Design, Dark);
    EXPECT_EQ(map.Find(u"blue")->Design, Light);
    EXPECT_EQ(map.Find(u"Notes"), nullptr);

    TStringList names;
    map.GetNames(&names);
    // Records whose files hold no style are left out of the list, although Find still returns
    // them.
    EXPECT_EQ(names.getCommaText(), u"Windows,blue");
}

class MasterStyles : public testing::Test {
public:
    // Notes the style and skin in force at the moment of the call, which proves that both were
    // switched before the listeners are told.
    void Listener(const CStyleInfo& info) {
        heard.push_back(info.Name + u'/' + GetVclStyleName() + u'/' + GetDevExPrimarySkinName());
    }
    void Last(const CStyleInfo&) { heard.push_back(u"last"); }
    // Removes both listeners while a notification is still running.
    void LeaveBoth(const CStyleInfo&) {
        heard.push_back(u"left");
        CStyleInfo::UnRegisterNotification(form.get());
        CStyleInfo::UnRegisterNotification(edit);
    }

protected:
    // The listeners are bound to this object and must be gone before it is. StyleInfo returns to
    // the default record before the map is emptied, so that it cannot be left pointing into it.
    ~MasterStyles() override {
        CStyleInfo::UnRegisterNotification(form.get());
        CMasterStyleManager::SerOnStyleChanged(nullptr);
        CMasterStyleManager::StyleInfo = &CMasterStyleManager::DefaultStyleInfo;
        CMasterStyleManager::StyleMap = {};
        SetVclStyle(u"Windows");
        SetDevExPrimarySkin({});
        SetDevExSkin({});
    }

    std::unique_ptr<TForm> form{platform::Create<TForm>(nullptr)};
    // Declared after the form because its initializer uses it.
    TEdit* edit = form->AddControl<TEdit>(u"Edit", form.get(), Bounds(0, 0, 50, 21));
    TStringList names;
    std::vector<UnicodeString> heard;
};

TEST_F(MasterStyles, ASwitchGoesFromThePlatformOverTheSkinsToTheListeners) {
    CStyleInfo::RegisterNotification(form.get(), Bind<&MasterStyles::Last>(this));
    // Replaces the listener registered above for the same form: each switch adds one "last", and
    // that comes from the handler set next, which is called after the listeners.
    CStyleInfo::RegisterNotification(form.get(), Bind<&MasterStyles::Listener>(this));
    CMasterStyleManager::SerOnStyleChanged(Bind<&MasterStyles::Last>(this));
    EXPECT_FALSE(SetMasterStyle(u"Windows"));
    Init();
    // Neither this call nor the one before Init counts as a switch: both return false and nobody
    // is notified.
    EXPECT_FALSE(SetMasterStyle(u"windows"));
    EXPECT_EQ(GetMasterStyleID(), 0);
    EXPECT_EQ(GetMasterStyleNames(&names), -1);
    EXPECT_EQ(GetVclSystemColor(clWindow), clWindow);

    form->Show();
    edit->SetFocus();
    EXPECT_TRUE(SetMasterStyle(u"Windows10 Dark"));
    EXPECT_EQ(form->getActiveControl(), nullptr);
    EXPECT_EQ(GetMasterStyleID(), 48);
    EXPECT_EQ(names.getString(GetMasterStyleIndex(&names)), u"Windows10 Dark");
    // The lowest byte of a colour is its red part; below 0x80 the window colour is a dark one.
    EXPECT_LT(GetVclSystemColor(clWindow) & 0xFF, 0x80);
    EXPECT_EQ(GetDevExSkinName(), u"VCLStyle");

    // A style that the platform lacks is reported, and the rest of the switch goes on.
    CMasterStyleManager::RegisterDefaultStyles(true);
    RegisterMasterStyle(u"Mine", u"Missing", u"Coffee", u"Lilian", Light);
    test::ScriptedUser user;
    // The call succeeds without the VCL style: Windows10 Dark stays in force while both skins
    // change, as the third entry in the list shows.
    EXPECT_TRUE(SetMasterStyle(u"Mine"));
    EXPECT_TRUE(user.Saw(u"Missing"));
    EXPECT_EQ(GetDevExSkinName(), u"Lilian");
    EXPECT_THAT(heard, ElementsAre(u"Windows10 Dark/Windows10 Dark/", u"last", u"Mine/Windows10 Dark/Coffee", u"last"));
}

TEST_F(MasterStyles, AStyleFileIsLoadedUnderTheNameThatItHolds) {
    const test::TempFolder folder;
    folder.Write("Dusk.vsf", "[Style]\nName=Late Evening\nDark=1\n");
    folder.Write("Broken.vsf", "?");
    RegisterFromDirectory(folder.Path());
    EXPECT_TRUE(SetMasterStyle(u"Dusk"));
    // Choosing the unreadable file also returns true, but the platform keeps the style loaded
    // before it.
    EXPECT_TRUE(SetMasterStyle(u"Broken"));
    const int active = GetVclStyleNames(&names);
    EXPECT_EQ(names.getString(active), u"Late Evening");
}

TEST_F(MasterStyles, TheMenuSwitchesAndMarksTheStyle) {
    Init();
    auto* master = form->AddComponent<TMenuItem>(u"Styles");
    AddMasterStyleMenusTo(master);
    ASSERT_EQ(master->getCount(), 3);
    // An accelerator mark in the caption must not stop the item from finding its style.
    master->getItem(1)->setCaption(u"W&indows10");
    for (const int index : {0, 1}) {
        master->getItem(index)->Click();
        // Clicking the parent, as when the menu opens, renews the check marks. The second round
        // shows that the first item loses its mark again.
        master->Click();
    }
    EXPECT_EQ(GetMasterStyleName(), u"Windows10");
    EXPECT_FALSE(master->getItem(0)->getChecked());
    EXPECT_TRUE(master->getItem(1)->getChecked());
}

TEST_F(MasterStyles, AListenerThatWasRemovedMeanwhileIsNotCalled) {
    CStyleInfo::RegisterNotification(form.get(), Bind<&MasterStyles::LeaveBoth>(this));
    CStyleInfo::RegisterNotification(edit, Bind<&MasterStyles::LeaveBoth>(this));
    // Whichever listener comes first removes the other, so a single entry is expected in either
    // order.
    CStyleChangedNotification::Notify({});
    EXPECT_THAT(heard, ElementsAre(u"left"));
}

TEST_F(MasterStyles, ALookFollowsTheControllerOrThePrimarySkin) {
    TcxLookAndFeel common(edit), suppressed(edit), primary(edit), former(edit), ownerless(nullptr);
    auto freed = std::make_unique<TcxLookAndFeel>(edit);
    SuppressDevExSkin(&suppressed);
    // Subscribed looks take the primary skin, the others follow the controller. The look without
    // an owner is expected to follow the controller in spite of its subscription.
    for (TcxLookAndFeel* look : {&primary, &former, &ownerless, freed.get()}) {
        SubscribePrimarySkinLookAndFeel(look);
    }
    SubscribePrimarySkinLookAndFeel(nullptr);
    SetDevExPrimarySkin(u"Coffee");
    // Keeps the skin it has at this moment: Coffee survives the change to Sharp and also the new
    // controller skin.
    CPrimarySkinManager::UnsubscribeLookAndFeel(&former);
    // Destroyed while subscribed, so the next change must no longer reach it.
    freed.reset();
    SetDevExPrimarySkin(u"Sharp");
    SetDevExSkin(u"Darkroom");

    EXPECT_THAT((std::vector{common.getSkinName(), suppressed.getSkinName(), primary.getSkinName(),
                             former.getSkinName(), ownerless.getSkinName()}),
                ElementsAre(u"Darkroom", u"", u"Sharp", u"Coffee", u"Darkroom"));
    EXPECT_EQ(names.getString(GetDevExSkinNames(&names)), u"Darkroom");
    EXPECT_EQ(names.getString(GetDevExPrimarySkinNames(&names)), u"Sharp");
    EXPECT_EQ(names.getCount(), 56);
    EXPECT_FALSE(CSkinManager::Exists(u"Foggy"));

    EXPECT_FALSE(common.getNativeStyle());
    SetDevExSkin({});
    // Without a controller skin its followers return to the native style; a look with a primary
    // skin does not.
    EXPECT_TRUE(common.getNativeStyle());
    EXPECT_FALSE(primary.getNativeStyle());
    EXPECT_EQ(GetDevExSkinIndex(&names), -1);
}

}  // namespace
