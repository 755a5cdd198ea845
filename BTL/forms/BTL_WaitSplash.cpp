#include "BTL/forms/BTL_WaitSplash.h"

#include "BTL/forms/BTL_HourGlassCursor.h"
#include "BTL/system/BTL_Ci18n.h"
#include "platform/rtl/MetaClass.h"
#include "platform/vcl/Label.h"

namespace {

constexpr char16_t kWaitForDataId[] = u"kIDS_WaitForData";
constexpr char16_t kWaitId[] = u"kIDS_Wait";

}  // namespace

TWaitForDataSplashDLG* WaitForDataSplashDLG = nullptr;

DEFINE_CLASS(TWaitForDataSplashDLG, TForm, FIELD(fLabel), METHOD(FormShow), METHOD(FormHide))

TWaitForDataSplashDLG::TWaitForDataSplashDLG(TComponent* owner)
    : TWaitForDataSplashDLG(I18N_Value(BTL::kSectionBTL, kWaitForDataId), owner) {}

TWaitForDataSplashDLG::TWaitForDataSplashDLG(bool waitForData, TComponent* owner)
    : TWaitForDataSplashDLG(I18N_Value(BTL::kSectionBTL, waitForData ? kWaitForDataId : kWaitId), owner) {
    I18N_SetSect(BTL::kSectionBTL);
}

TWaitForDataSplashDLG::TWaitForDataSplashDLG(const UnicodeString& text, TComponent* owner) : TForm(owner) {
    setBorderStyle(bsNone);
    setPosition(poScreenCenter);
    SetClientSize(379, 69);
    setOnShow(Bind<&TWaitForDataSplashDLG::FormShow>(this));
    setOnHide(Bind<&TWaitForDataSplashDLG::FormHide>(this));

    fLabel = AddControl<TLabel>(u"fLabel", this, getClientRect());
    fLabel->setAutoSize(false);
    fLabel->setAlign(alClient);
    fLabel->setAlignment(taCenter);
    fLabel->setLayout(tlCenter);
    fLabel->setTransparent(false);
    fLabel->setColor(clWhite);
    fLabel->getFont()->setName(u"Arial");
    fLabel->getFont()->setHeight(-19);
    fLabel->getFont()->setColor(clBlack);
    fLabel->setCursor(crHourGlass);
    fLabel->setCaption(text);
}

void TWaitForDataSplashDLG::FormShow(TObject*) {
    BTL::AHourGlassCursor::Disable();
}

void TWaitForDataSplashDLG::FormHide(TObject*) {
    BTL::AHourGlassCursor::Enable();
}

namespace BTL {

TWaitForDataSplashDLG* CWaitSplash::smSplash = nullptr;

template <class Content>
void CWaitSplash::Open(const Content& content, bool show) {
    if (show && !smSplash) {
        splash_.reset(platform::Create<TWaitForDataSplashDLG>(content, nullptr));
        splash_->Show();
        splash_->Update();
        smSplash = splash_.get();
    }
}

CWaitSplash::CWaitSplash(bool waitForData, bool show) {
    Open(waitForData, show);
}

CWaitSplash::CWaitSplash(const UnicodeString& text, bool show) {
    Open(text, show);
}

CWaitSplash::~CWaitSplash() {
    if (splash_) {
        smSplash = nullptr;
    }
}

CWaitForDataSplashEx::CWaitForDataSplashEx(bool show) : CWaitForDataSplash(show) {
    if (show) {
        savedCursor_ = Screen->getCursor();
        Screen->setCursor(crHourGlass);
    }
}

CWaitForDataSplashEx::~CWaitForDataSplashEx() {
    if (savedCursor_) {
        Screen->setCursor(*savedCursor_);
    }
}

}  // namespace BTL
