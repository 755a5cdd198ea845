/*
 * Destroys forms, controls and components at awkward moments and checks that nothing keeps
 * pointing at them. Weak pointers show whether an object is gone, since they turn empty when it is
 * destroyed. Modal tests let a scripted user act while ShowModal runs, so handlers fire inside the
 * running loop, and the checks follow once it has returned.
 */
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Timer.h"
#include "tests/platform/vcl/SampleForm.h"

using platform::Weak;
using test::Handler;
using test::TSampleForm;

// The page control and the menu item belong to one object but sit inside another, so either
// deletion must destroy them and also remove them from the lists of the survivor. The focus lies
// on the page control, to check that the form forgets it too.
TEST(Lifetime, OwnerOrParentMayGoFirst) {
    for (const bool ownerFirst : {true, false}) {
        auto* owner = new TComponent(nullptr);
        auto* parent = new TSampleForm;
        auto* pages = new TPageControl(owner);
        pages->setParent(parent->panel);
        const Weak<TTabSheet> page = pages->AddPage(u"Page", u"Page");
        auto* menu = new TPopupMenu(parent);
        const Weak<TMenuItem> item = new TMenuItem(owner);
        menu->getItems()->Add(item);
        parent->Show();
        pages->SetFocus();

        delete (ownerFirst ? owner : parent);
        EXPECT_FALSE(page);
        EXPECT_FALSE(item);
        if (ownerFirst) {
            // OK and Cancel, the panel's own buttons, are what remains.
            EXPECT_EQ(parent->panel->getControlCount(), 2);
            EXPECT_EQ(menu->getItems()->getCount(), 0);
            EXPECT_EQ(parent->getActiveControl(), nullptr);
        } else {
            EXPECT_EQ(owner->getComponentCount(), 0);
        }
        delete (ownerFirst ? parent : owner);
    }
}

// Each case attaches a handler that deletes the form and names the act that fires it. The code
// that fired the event must then return through a form that no longer exists, and ShowModal must
// still answer mrCancel.
TEST(Lifetime, AFormMayBeFreedInsideAnyOfItsHandlers) {
    struct Case {
        const char* name;
        void (*attach)(TSampleForm&, TNotifyEvent);
        void (*act)(TSampleForm&);
    };
    // Where the act is empty, opening the form already fires the event.
    const Case cases[] = {
        {"show", [](auto& form, auto handler) { form.setOnShow(handler); }, [](auto&) {}},
        {"hide", [](auto& form, auto handler) { form.setOnHide(handler); }, [](auto& form) { form.Close(); }},
        {"enter", [](auto& form, auto handler) { form.name->setOnEnter(handler); }, [](auto&) {}},
        {"exit", [](auto& form, auto handler) { form.name->setOnExit(handler); },
         [](auto& form) { platform::PressKey(form, VK_TAB); }},
        {"change", [](auto& form, auto handler) { form.name->setOnChange(handler); },
         [](auto& form) { platform::TypeText(form, u"ab"); }},
        {"key", [](auto& form, auto handler) { form.cancel->setOnClick(handler); },
         [](auto& form) { platform::PressKey(form, VK_ESCAPE); }},
        {"button", [](auto& form, auto handler) { form.ok->setOnClick(handler); },
         [](auto& form) {
             platform::ClickMouse(form.ok, {30, 10});
         }},
        {"label", [](auto& form, auto handler) { form.label->setOnClick(handler); },
         [](auto& form) {
             platform::ClickMouse(form.label, {3, 3});
         }},
        {"resize", [](auto& form, auto handler) { form.panel->setOnResize(handler); },
         [](auto& form) { form.setWidth(500); }},
        {"timer",
         [](auto& form, auto handler) {
             auto* timer = new TTimer(&form);
             timer->setInterval(1);
             timer->setOnTimer(handler);
         },
         [](auto& form) { form.ok->Hide(); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const Weak<TSampleForm> form = new TSampleForm;
        Handler free([&] { delete form.get(); });
        each.attach(*form, free);
        test::ScriptedUser user;
        user.onForm = [&](TCustomForm&) { each.act(*form); };

        EXPECT_EQ(form->ShowModal(), mrCancel);
        EXPECT_FALSE(form);
        EXPECT_EQ(free.calls, 1);
        EXPECT_THAT(user.messages, testing::IsEmpty());
        // Handles what is still queued, where a message for the dead form would show up.
        Application->HandleMessage();
    }
}

TEST(Lifetime, FreeingAVisibleFormHidesItWhileItIsWhole) {
    auto* form = new TSampleForm;
    UnicodeString seen;
    Handler hide([&] {
        // Reads a child control during the deletion: the form must fire OnHide before it starts to
        // take its controls apart.
        seen = form->ok->getCaption();
        delete form;
    });
    form->setOnHide(hide);
    form->Show();
    delete form;
    EXPECT_EQ(seen, u"OK");
    EXPECT_EQ(Screen->getActiveForm(), nullptr);
}

// Release only asks for the deletion, so the form lives until messages are pumped, and asking
// twice still deletes it once.
TEST(Lifetime, ReleaseWaitsForThePump) {
    const Weak<TSampleForm> form = new TSampleForm;
    form->Release();
    form->Release();
    EXPECT_TRUE(form);
    Application->ProcessMessages();
    EXPECT_FALSE(form);
}

TEST(Lifetime, AConstructorThatThrowsLeavesNothingBehind) {
    struct TBrokenForm : TSampleForm {
        // Component names ignore case, so "NAME" clashes with the Name edit and throws after the
        // base form has been built and filled.
        explicit TBrokenForm(TComponent* owner) : TSampleForm(owner) { AddComponent<TTimer>(u"NAME"); }
    };
    TBrokenForm* form = nullptr;
    EXPECT_THROW(Application->CreateForm(form), EComponentError);
    EXPECT_EQ(form, nullptr);
    EXPECT_EQ(Application->getComponentCount(), 0);
    EXPECT_THAT(Screen->getForms(), testing::IsEmpty());
}

TEST(Lifetime, AnExceptionOfAHandlerIsReportedAndTheFormGoesOn) {
    TSampleForm form;
    // One handler throws a library exception and the other a plain int. Both must end as messages
    // while the modal loop runs on to mrOk.
    Handler fail([] { throw Exception(u"Out of paper"); });
    Handler failOddly([] { throw 7; });
    form.check->setOnClick(fail);
    form.setOnShow(failOddly);
    test::ScriptedUser user;
    user.onForm = [&](TCustomForm&) { platform::ClickMouse(form.check, {5, 8}); };

    EXPECT_EQ(form.ShowModal(), mrOk);
    // Asserted, because the next lines index the list. OnShow comes first, so the text of the
    // click is at index 1.
    ASSERT_EQ(user.messages.size(), 2);
    EXPECT_EQ(user.messages[1].text, u"Out of paper");
    EXPECT_EQ(user.messages[1].kind, platform::MessageKind::Error);
}
