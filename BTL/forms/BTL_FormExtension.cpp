#include "BTL/forms/BTL_FormExtension.h"

#include <algorithm>

#include "BTL/config/BTL_ApplicationIni.h"
#include "BTL/controls/BTL_CU_MenuItem.h"
#include "BTL/controls/BTL_CU_Utilities.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/forms/BTL_ComponentUtilities.h"
#include "BTL/forms/BTL_FormIni.h"
#include "BTL/system/BTL_SYS_Internet.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/DBEdit.h"
#include "platform/vcl/DBGrid.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"

namespace BTL {
namespace {

constexpr char kUnit[] = "BTL_FormExtension";

const CApplicationIni& Settings() {
    return *CApplicationIni::Get();
}

template <class Clickable>
void Answer(Clickable* clickable, TNotifyEvent handler) {
    if (clickable) {
        clickable->setOnClick(handler);
    }
}

void OfferAddress(TMenuItem* item, TNotifyEvent handler, const UnicodeString& address) {
    if (item) {
        item->setOnClick(handler);
        item->setVisible(!address.IsEmpty());
    }
}

UnicodeString Bracketed(const UnicodeString& text) {
    return text.IsEmpty() ? text : u" [" + text + u']';
}

}  // namespace

int CFormExtension::smResizeFactor = kDesignFactor;
int CFormExtension::smFontSize = kDesignFontSize;

CFormExtension::CFormExtension(TCustomForm* form)
    : form_(form), helpControls_(std::make_unique<CControls>()), closeShortCut_(ShortCut(u'Q', {ssCtrl})) {}

CFormExtension::~CFormExtension() = default;

void CFormExtension::LoadIni(bool withGrids, const UnicodeString& name) {
    CFormIni(form_, withGrids, name).Load();
}

void CFormExtension::SaveIni(bool withGrids, const UnicodeString& name) {
    CFormIni(form_, withGrids, name).Save();
}

void CFormExtension::LoadGrids(const UnicodeString& name) {
    CFormIni(form_, true, name).LoadGrids();
}

void CFormExtension::AddCloseControl(TControl* control) {
    if (UTL::Verify(control != nullptr, kUnit, 131)) {
        if (!closeControls_) {
            closeControls_ = std::make_unique<CControls>();
        }
        closeControls_->push_back(control);
        Answer(control, Bind<&CFormExtension::DoOnCloseClick>(this));
    }
}

void CFormExtension::AddHelpControl(TControl* control) {
    if (UTL::Verify(control != nullptr, kUnit, 142)) {
        helpControls_->push_back(control);
        control->setOnClick(Bind<&CFormExtension::DoOnHelpClick>(this));
    }
}

void CFormExtension::AddCloseMenuItem(TMenuItem* item) {
    if (!UTL::Verify(item != nullptr, kUnit, 155)) {
        return;
    }
    if (!closeMenuItems_) {
        closeMenuItems_ = std::make_unique<CMenuItems>();
    }
    closeMenuItems_->push_back(item);
    if (!item->getOnClick()) {
        Answer(item, Bind<&CFormExtension::DoOnCloseClick>(this));
    }
}

void CFormExtension::ActivateCloseMenu(TMenuItem* item) {
    if (!UTL::Verify(closeMenuItems_ != nullptr, kUnit, 170) || !UTL::Verify(closeShortCut_ != 0, kUnit, 171) ||
        !UTL::Verify(std::ranges::count(*closeMenuItems_, item) != 0, kUnit, 172)) {
        return;
    }
    closeMenuItems_->ClearShortCutForAll();
    closeMenuItems_->HideAndDisableForAll();
    closeMenuItems_->HideAndDisableParentForAll();
    item->setShortCut(closeShortCut_);
    ShowEnableMenuItem(item, true);
    if (item->getParent()) {
        ShowEnableMenuItem(item->getParent(), true);
    }
}

void CFormExtension::setCloseControl(TControl* control) {
    closeControl_ = control;
    Answer(control, Bind<&CFormExtension::DoOnCloseClick>(this));
}

void CFormExtension::setCloseMenuItem(TMenuItem* item) {
    closeMenuItem_ = item;
    Answer(item, Bind<&CFormExtension::DoOnCloseClick>(this));
}

void CFormExtension::setHelpControl(TControl* control) {
    helpControl_ = control;
    Answer(control, Bind<&CFormExtension::DoOnHelpClick>(this));
}

void CFormExtension::setHelpMenuItem(TMenuItem* item) {
    helpMenuItem_ = item;
    Answer(item, Bind<&CFormExtension::DoOnHelpClick>(this));
}

void CFormExtension::DoOnCloseClick(TObject*) {
    form_->Close();
}

void CFormExtension::ExecHelp(int helpContext) {
    if (pageControl_ && pageControl_->getActivePageIndex() != -1 && helpPageStep_ != 0) {
        helpContext = form_->getHelpContext() + pageControl_->getActivePageIndex() * helpPageStep_;
    }
    BTL::ExecHelp(form_, helpContext);
}

void CFormExtension::UpdateControls() {
    const int context = form_->getHelpContext();
    helpControls_->setEnabled(context > 0);
    if (helpControl_) {
        helpControl_->setEnabled(context > 0);
        helpControl_->setHelpContext(context);
    }
    if (helpMenuItem_) {
        helpMenuItem_->setEnabled(context > 0);
    }
    ResizeForm();
}

void CFormExtension::SetInfoCaption(const UnicodeString& text) {
    infoCaption_ = text;
    SetCaptionLine();
}

void CFormExtension::ExtendCaption1(const UnicodeString& first) {
    ExtendCaption2(first, captionExtensions_[1]);
}

void CFormExtension::ExtendCaption2(const UnicodeString& first, const UnicodeString& second) {
    ExtendCaption3(first, second, captionExtensions_[2]);
}

void CFormExtension::ExtendCaption3(const UnicodeString& first, const UnicodeString& second,
                                    const UnicodeString& third) {
    captionExtensions_ = {first, second, third};
    SetCaptionLine();
}

void CFormExtension::SetDbAndUserCaption(const UnicodeString& database, const UnicodeString& user) {
    databaseCaption_ = database;
    userCaption_ = user;
    SetCaptionLine();
}

void CFormExtension::ClearCaptionExtensions() {
    infoCaption_ = {};
    captionExtensions_ = {};
    SetDbAndUserCaption({}, {});
}

UnicodeString CFormExtension::getOriginalCaption() const {
    if (originalCaption_.IsEmpty()) {
        originalCaption_ = form_->getCaption();
    }
    return originalCaption_;
}

void CFormExtension::setOriginalCaption(const UnicodeString& text) {
    if (text != originalCaption_) {
        originalCaption_ = text;
        SetCaptionLine();
    }
}

void CFormExtension::SetCaptionLine() {
    UnicodeString caption = getOriginalCaption();
    if (caption.IsEmpty()) {
        return;
    }
    caption += Bracketed(infoCaption_);
    for (const UnicodeString& extension : captionExtensions_) {
        caption += Bracketed(extension);
    }
    if (!databaseCaption_.IsEmpty() && !userCaption_.IsEmpty()) {
        caption += Bracketed(databaseCaption_ + u", " + userCaption_);
    }
    form_->setCaption(caption);
}

void CFormExtension::setHomePageMenuItem(TMenuItem* item) {
    OfferAddress(item, Bind<&CFormExtension::DoHomePageClick>(this), Settings().HomePageURL);
}

void CFormExtension::setNewsMenuItem(TMenuItem* item) {
    OfferAddress(item, Bind<&CFormExtension::DoNewsClick>(this), Settings().NewsURL);
}

void CFormExtension::setForumMenuItem(TMenuItem* item) {
    OfferAddress(item, Bind<&CFormExtension::DoForumClick>(this), Settings().ForumURL);
}

void CFormExtension::setSupportMenuItem(TMenuItem* item) {
    OfferAddress(item, Bind<&CFormExtension::DoSupportClick>(this), Settings().SupportURL);
}

void CFormExtension::setExtraURLMenuItem(TMenuItem* item) {
    if (item) {
        item->setCaption(Settings().Extra + u"...");
        OfferAddress(item, Bind<&CFormExtension::DoExtraURLClick>(this), Settings().ExtraURL);
    }
}

void CFormExtension::setVendorURLMenuItem(TMenuItem* item) {
    if (item) {
        const CApplicationIni& settings = Settings();
        item->setCaption(settings.VendorEx + u"...");
        OfferAddress(item, Bind<&CFormExtension::DoVendorURLClick>(this),
                     settings.VendorURL != settings.HomePageURL ? settings.VendorURL : UnicodeString());
    }
}

void CFormExtension::setInfoMenuItem(TMenuItem* item) {
    Answer(item, Bind<&CFormExtension::DoOnInfoClick>(this));
}

void CFormExtension::DoHomePageClick(TObject*) {
    ExecHttp(Settings().HomePageURL);
}

void CFormExtension::DoNewsClick(TObject*) {
    ExecHttp(Settings().NewsURL);
}

void CFormExtension::DoForumClick(TObject*) {
    ExecHttp(Settings().ForumURL);
}

void CFormExtension::DoSupportClick(TObject*) {
    ExecHttp(Settings().SupportURL);
}

void CFormExtension::DoExtraURLClick(TObject*) {
    ExecHttp(Settings().ExtraURL);
}

void CFormExtension::DoVendorURLClick(TObject*) {
    ExecHttp(Settings().VendorURL);
}

void CFormExtension::BeginHideTemp() {
    ++hideCount_;
    if (form_->getVisible()) {
        DoBefore_BeginHideTemp();
        form_->Hide();
    }
}

void CFormExtension::EndHideTemp() {
    hideCount_ = std::max(hideCount_ - 1, 0);
    if (hideCount_ == 0 && !form_->getVisible()) {
        form_->Show();
        DoAfter_EndHideTemp();
    }
}

void CFormExtension::DoAfter_EndHideTemp() {
    if (form_->getVisible() && form_->getEnabled()) {
        ReenterActiveControl();
    }
}

void CFormExtension::UpdateDbFieldOfActiveControl() {
    const auto* edit = dynamic_cast<TDBEdit*>(form_->getActiveControl());
    if (!edit) {
        ReenterActiveControl();
        return;
    }
    TDataSet* dataSet = edit->getDataSource() ? edit->getDataSource()->getDataSet() : nullptr;
    if (edit->getModified() && dataSet && dataSet->getState() == dsEdit) {
        dataSet->UpdateRecord();
    }
}

void CFormExtension::ReenterActiveControl() {
    // Its exit handling may hide, disable or free the control.
    const platform::Weak<TWinControl> active = form_->getActiveControl();
    form_->setActiveControl(nullptr);
    if (active && active->getShowing() && active->CanFocus()) {
        form_->setActiveControl(active);
    }
}

void CFormExtension::ResizeForm() {
    if (smResizeFactor != 0 && smResizeFactor != resizeFactor_) {
        DoResizeForm(smResizeFactor, smFontSize);
    } else if (smFontSize != fontSize_) {
        DoSetFontSize(smFontSize);
    }
}

void CFormExtension::DoResizeForm(int factor, int fontSize) {
    resizeFactor_ = factor;
    DoSetFontSize(fontSize);
}

void CFormExtension::DoSetFontSize(int size) {
    if (size == 0) {
        return;
    }
    // A grid draws its titles in the font of its cells.
    for (TComponent* grid : CComponentList(form_, TDBGrid::Class())) {
        static_cast<TDBGrid*>(grid)->getFont()->setSize(size);
    }
    fontSize_ = smFontSize;
}

}  // namespace BTL
