/*
 * Builds forms from their stored text, both from resources through `ReadComponentRes` and from
 * literals through the fixture's `Read`, and examines the form that results. The test forms
 * declare their fields, methods and properties by name, as the reader looks them up by the names
 * in the text. The creation and after-read events are shared by all readers, so the fixture sets
 * the latter before a test and clears both afterwards. Several tests feed in broken text and
 * demand that the form is left as it was.
 */
#include "BTL/core/BTL_MC_Classes.h"
#include "BTL/props/Ctl_i18n.h"
#include "BTL/props/PASO_CReader.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/Assertions.h"

namespace {

class TStoredForm : public TForm {
public:
    DECLARE_CLASS();
    TStoredForm() : TForm(nullptr) {}

    void OkClick(TObject*) { ++clicks; }
    // Has one parameter more than a click handler. A text that assigns it to `OnClick` names an
    // existing method of the wrong kind and must be refused.
    void CloseQuery(TObject*, bool& canClose) { canClose = false; }

    TPageControl* fPages = nullptr;
    TTabSheet* fPage = nullptr;
    TComboBox* fPorts = nullptr;
    TButton* fOk = nullptr;
    TMainMenu* fMenu = nullptr;
    TMenuItem* fOpen = nullptr;
    double Limit = 0;
    int clicks = 0;
};
// What is listed here can be found by name: a component read as `fOk` lands in the field of that
// name, and `OnShow = OkClick` finds the method. The declared types count too, as a `TButton`
// named `fPorts` is a fault.
DEFINE_CLASS(TStoredForm, TForm, FIELD(fPages), FIELD(fPage), FIELD(fPorts), FIELD(fOk), FIELD(fMenu), FIELD(fOpen),
             METHOD(OkClick), METHOD(CloseQuery), MEMBER_PROPERTY(Limit))

class TDesignedForm : public TForm {
public:
    DECLARE_CLASS();
    TDesignedForm() : TForm(nullptr) {}

    void CreateComponentByDesigner(TReader*, TClass cls, TComponent*& component) {
        // Leaves `component` untouched for other classes. That hands the choice on, first to the
        // creation event and then to the platform.
        if (cls == TButton::Class()) {
            component = platform::Create<TBitBtn>(this);
        }
    }
};
DEFINE_CLASS(TDesignedForm, TForm, METHOD(CreateComponentByDesigner))

class FormResource : public testing::Test {
protected:
    FormResource() {
        BTL::RegisterComponentClass(TCTL_i18n::Class());
        // `TFont` is registered although it is no component, so that a test can name a class that
        // is found and yet cannot be created as an object of the form.
        for (const TClass cls : {TButton::Class(), TPanel::Class(), TLabel::Class(), TFont::Class()}) {
            RegisterClass(cls);
        }
        PASO::CReader::SetAfterReadEvent(Bind<&FormResource::AfterRead>(this));
    }
    // The event is static and bound to this fixture; left in place, it would call into a destroyed
    // object during the next test.
    ~FormResource() override { PASO::CReader::ClearEvents(); }

    /// Reads the text into the form, with the hooks of a resource reader.
    void Read(const AnsiString& text) {
        TMemoryStream stream(text);
        TReader reader(&stream);
        // A plain `TReader` gets the same hooks that `ReadComponentRes` works with, so literals
        // and resources obey the same rules.
        reader.OnFindComponentClass = Bind<&PASO::CReader::FindComponentClass>(&hooks);
        reader.OnFindMethod = Bind<&PASO::CReader::FindMethod>(&hooks);
        reader.OnError = Bind<&PASO::CReader::Error>(&hooks);
        reader.ReadRootComponent(form.get());
    }

    std::unique_ptr<TStoredForm> form{platform::Create<TStoredForm>()};
    PASO::CReader hooks{TStoredForm::Class()};
    std::vector<TObject*> read;

public:
    void AfterRead(TObject* root) { read.push_back(root); }
    void CreateAnyButLabels(TReader* reader, TClass cls, TComponent*& component) {
        // Labels are left out on purpose, so that one class gets past the event and falls to the
        // platform.
        if (cls != TLabel::Class()) {
            component = platform::Create<TTaggedPanel>(reader->getRoot());
        }
    }

    struct TTaggedPanel : TPanel {
        // The tag marks what the event created, as the class name alone would not reveal who made
        // a panel.
        explicit TTaggedPanel(TComponent* owner) : TPanel(owner) { setTag(7); }
    };
};

}  // namespace

TEST_F(FormResource, BuildsAWorkingForm) {
    EXPECT_EQ(hooks.ReadComponentRes(form.get()), form.get());

    // The after-read event came once, with the finished form as its argument.
    EXPECT_THAT(read, testing::ElementsAre(form.get()));
    EXPECT_EQ(form->getName(), u"Stored");
    EXPECT_EQ(form->getCaption(), u"Prüfer's form");
    EXPECT_EQ(form->fPages->getBoundsRect(), Bounds(0, 0, 320, 200));
    EXPECT_EQ(form->fPages->getActivePage(), form->fPage);
    // Parent and owner differ: nesting in the text decides the parent, while the form being read
    // owns the button.
    EXPECT_EQ(form->fOk->getParent(), form->fPage);
    EXPECT_EQ(form->fOk->getOwner(), form.get());
    EXPECT_EQ(form->fOk->getFont()->getColor(), clRed);
    EXPECT_EQ(form->fOk->getFont()->getStyle(), (TFontStyles{fsBold, fsItalic}));
    EXPECT_EQ(form->fPorts->getText(), u"COM 2");
    ASSERT_EQ(form->getMenu(), form->fMenu);
    EXPECT_EQ(form->fMenu->getItems()->getItem(0)->getItem(0), form->fOpen);
    // No state flag may remain; one that stayed set from loading would make the components act as
    // if still being read.
    EXPECT_TRUE(form->FindComponent(u"Translator")->getComponentState().Empty());
    EXPECT_TRUE(form->getComponentState().Empty());

    form->fOk->Click();
    form->fOpen->Click();
    // The button and the menu item lead to the same handler, so two clicks on different components
    // add up.
    EXPECT_EQ(form->clicks, 2);
}

TEST_F(FormResource, FractionsIgnoreTheLocaleAndNoHandlerRunsWhileReading) {
    // This locale writes fractions with a comma. The stored `0.25` must be read with a point all
    // the same.
    test::UseLocale(u"de_DE");
    // The handler is assigned before the width, so setting the width would call it if events were
    // not held back while reading. The change to 200 afterwards shows that it is connected.
    Read("object F: TStoredForm OnResize = OkClick Width = 77 Limit = 0.25 end");
    EXPECT_EQ(form->Limit, 0.25);
    EXPECT_EQ(form->clicks, 0);
    form->setWidth(200);
    EXPECT_EQ(form->clicks, 1);
}

TEST_F(FormResource, TheDesignerMethodGoesBeforeTheEventAndThatBeforeThePlatform) {
    PASO::CReader::SetCreateComponentEvent(Bind<&FormResource::CreateAnyButLabels>(this));
    PASO::CReader reader(TDesignedForm::Class());
    const std::unique_ptr<TForm> hooked(platform::Create<TDesignedForm>());
    reader.ReadComponentRes(hooked.get());
    // The event would have made a panel of this button as well; the form's own method came first.
    EXPECT_EQ(hooked->FindComponent(u"Own")->ClassName(), u"TBitBtn");
    EXPECT_EQ(hooked->FindComponent(u"Foreign")->getTag(), 7);
    EXPECT_EQ(hooked->FindComponent(u"Plain")->ClassName(), u"TLabel");

    // Also drops the after-read event, which is why `read` holds just the first form at the end.
    PASO::CReader::ClearEvents();
    const std::unique_ptr<TForm> plain(platform::Create<TDesignedForm>());
    reader.ReadComponentRes(plain.get());
    EXPECT_EQ(plain->FindComponent(u"Foreign")->getTag(), 0);
    EXPECT_THAT(read, testing::ElementsAre(hooked.get()));
}

TEST_F(FormResource, FailuresReachTheCallerWithoutTheEvent) {
    // The resource is looked up by the class given to the reader, and `TForm` has none. The form
    // passed in does not help.
    EXPECT_THROW(PASO::CReader(TForm::Class()).ReadComponentRes(form.get()), EResNotFound);
    EXPECT_THROW(PASO::CReader(nullptr).ReadComponentRes(form.get()), EResNotFound);
    EXPECT_THROW(hooks.ReadComponentRes(nullptr), EReadError);
    // A root of another class has neither the designer method nor the handlers.
    EXPECT_THROW(PASO::CReader(TDesignedForm::Class()).ReadComponentRes(form.get()), EReadError);
    const std::unique_ptr<TForm> other(platform::Create<TForm>(nullptr));
    EXPECT_THROW(hooks.ReadComponentRes(other.get()), EReadError);
    EXPECT_TRUE(read.empty());

    // Starts as non-null, so that the expected null is proof that `FindMethod` sets it.
    void* address = this;
    bool error = false;
    EXPECT_EQ(test::FailedChecks([&] { PASO::CReader(nullptr).FindMethod(nullptr, u"OkClick", address, error); }),
              "PASO_CReader:168");
    EXPECT_TRUE(error && !address);
}

TEST_F(FormResource, AFaultNamesItsLineAndLeavesNoNewComponent) {
    // Was there before the read and must survive it, which tells clearing up after a fault from
    // emptying the form.
    const TComponent* const former = form->AddComponent<TComponent>(u"Former");
    for (const char* fault : {
             "object X: TUnknown end",
             "object X: TFont end",
             "object fOk: TButton end",
             "object fPorts: TButton end",
             "object X: TLabel object Y: TButton end end",
             "object X: TMenuItem end",
             "Unknown = 1",
             "Width.Left = 1",
             "Width = wide",
             "Width = '1'",
             "Limit = 1x",
             "Align = alAll",
             "Anchors = [akLeft, akUp]",
             "Font = ('a')",
             "Font = fOk",
             "Menu = Unknown",
             "PopupMenu = fOk",
             "OnClick = Unknown",
             "OnClick = CloseQuery",
             "Caption 'a'",
             "end end",
         }) {
        SCOPED_TRACE(fault);
        EXPECT_THAT(
            [&] {
                Read(AnsiString("object F: TStoredForm Menu = fMenu OnShow = OkClick\n"
                                "object fMenu: TMainMenu end object fOk: TButton end\n") +
                     fault + "\nend");
            },
            testing::ThrowsMessage<EReadError>(testing::HasSubstr("line 3 ")));
        // The same form serves all faults. If a component stayed behind, the next turn would fail
        // on the name already taken instead of on its own fault.
        EXPECT_THAT(form->getComponents(), testing::ElementsAre(former));
        EXPECT_FALSE(form->fOk || form->fMenu || form->fPorts || form->getMenu() || form->getOnShow());
        EXPECT_TRUE(form->getComponentState().Empty());
    }
}

TEST_F(FormResource, AResourceCutAnywhereChangesNothing) {
    // The end is trimmed because a text that lacks nothing but trailing blanks is still complete
    // and would not raise.
    const AnsiString whole = TResourceStream(platform::ThisModule(), u"TStoredForm", RT_RCDATA).ReadRest().Trim();
    for (int length = 0; length < whole.Length(); ++length) {
        // `SubString` counts from 1. The loop stops one short of the full length, as the whole
        // text is valid.
        ASSERT_THROW(Read(whole.SubString(1, length)), EReadError) << length;
    }
    EXPECT_EQ(form->getComponentCount(), 0);
    EXPECT_EQ(form->getCaption(), u"");
}

TEST_F(FormResource, ADerivedReaderMayHandleFaults) {
    struct CLenientReader : PASO::CReader {
        using CReader::CReader;
        // Reporting a fault as handled lets the reading go on after it, here past handlers that a
        // plain `TForm` does not have.
        void Error(TReader*, const UnicodeString&, bool& handled) override { handled = true; }
    } lenient(TStoredForm::Class());

    const std::unique_ptr<TForm> withoutHandlers(platform::Create<TForm>(nullptr));
    EXPECT_EQ(lenient.ReadComponentRes(withoutHandlers.get()), withoutHandlers.get());
    EXPECT_NE(withoutHandlers->getMenu(), nullptr);
    // The names are taken now, which is more than a property's fault.
    EXPECT_EQ(lenient.ReadComponentRes(withoutHandlers.get()), nullptr);
}
