#include "BTL/dialogs/U_BTL_SplashDLG.h"

#include <algorithm>
#include <array>

#include "BTL/config/BTL_INI_WinIniFile.h"
#include "BTL/dialogs/BTL_DialogParts.h"
#include "BTL/dialogs/BTL_ProgressDLG.h"
#include "BTL/forms/BTL_GU_Utilities.h"
#include "BTL/system/BTL_Paths.h"
#include "BTL/system/BTL_SYS_Internet.h"
#include "BTL/text/BTL_STR_Numbers.h"
#include "platform/ids/StringTable.h"
#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Files.h"

using BTL::AIni;
using BTL::kButtonBarHeight;

namespace {

constexpr char16_t kSettingsFile[] = u"Splash.ini";
constexpr char16_t kMakerWebSite[] = u"www.orvanth.example";
constexpr int kDefaultWidth = 500;
constexpr int kDefaultRtfHeight = 82;
/// The caption at design, which stays when the settings give none.
constexpr char16_t kDesignLabel[] = u"...........................";
/// Larger than any screen, and small enough for sums.
constexpr int kPixelLimit = 8192;

int ReadOffset(const AIni& settings, const UnicodeString& key, int def) {
    const int value = settings.ReadInteger(key, def);
    return value >= -kPixelLimit && value <= kPixelLimit ? value : def;
}

int ReadSize(const AIni& settings, const UnicodeString& key, int def) {
    const int value = ReadOffset(settings, key, def);
    return value >= 0 ? value : def;
}

/// An empty or missing colour changes nothing.
template <class Colored>
void ReadColor(const AIni& settings, const UnicodeString& key, Colored* target) {
    if (const UnicodeString text = settings.ReadString(key, {}); !text.IsEmpty()) {
        target->setColor(static_cast<TColor>(BTL::HexToInt(text)));
    }
}

UnicodeString QuoteForRtf(const UnicodeString& text) {
    UnicodeString quoted;
    for (const char16_t character : text) {
        if (character == u'\\' || character == u'{' || character == u'}') {
            quoted += u'\\';
        }
        quoted += character;
    }
    return quoted;
}

}  // namespace

TSplashDLG* SplashDLG = nullptr;
BTL::GAuto_FormCreator<TSplashDLG> gSplashDLG(SplashDLG);

DEFINE_CLASS(TSplashDLG, TForm, FIELD(fImage), FIELD(fLabel), FIELD(fRtf), FIELD(fPanel), FIELD(fL_HttpProducer),
             FIELD(fL_HttpVendor), FIELD(fBtn_Ok), FIELD(fAnimate), METHOD(FormShow), METHOD(FormHide),
             METHOD(FormClick), METHOD(fRtfEnter), METHOD(InfoClick), METHOD(InfoMouseDownUp))

TSplashDLG::TSplashDLG(TComponent* owner)
    : TForm(owner),
      Title(Application->getTitle()),
      BuildDate(u"" __DATE__),
      Copyright(u"© " + BuildDate.SubString(BuildDate.LastDelimiter(u" ") + 1) + u" The AddIn_TESMARO authors"),
      productPath_(BTL::GetProductPath()) {
    constexpr int kWidth = 385;
    const TNotifyEvent click = Bind<&TSplashDLG::FormClick>(this);
    setName(u"SplashDLG");
    setCaption(Title);
    setBorderStyle(bsNone);
    setBorderIcons({});
    setPosition(poScreenCenter);
    SetClientSize(kWidth, 130);
    setOnShow(Bind<&TSplashDLG::FormShow>(this));
    setOnHide(Bind<&TSplashDLG::FormHide>(this));
    setOnClick(click);

    fImage = AddControl<TImage>(u"fImage", this, Bounds(0, 0, kWidth, 41));
    fImage->setOnClick(click);
    fLabel = AddControl<TLabel>(u"fLabel", this, Bounds(8, 16, 180, 13), kDesignLabel);
    fLabel->setWordWrap(true);
    fLabel->setAlignment(taCenter);
    fLabel->setWidth(180);
    fLabel->setOnClick(click);

    fRtf = AddControl<TRichEdit>(u"fRtf", this, Bounds(0, 41, kWidth, 32));
    fRtf->setReadOnly(true);
    fRtf->setBorderStyle(bsNone);
    fRtf->setColor(clWhite);
    fRtf->setAlignment(taCenter);
    fRtf->setTabStop(false);
    fRtf->setOnEnter(Bind<&TSplashDLG::fRtfEnter>(this));

    fPanel = BTL::AddFlatPanel(this, u"fPanel", this, Bounds(0, 89, kWidth, kButtonBarHeight), alBottom);
    fL_HttpProducer = AddLink(u"fL_HttpProducer");
    fL_HttpVendor = AddLink(u"fL_HttpVendor");
    fBtn_Ok = BTL::AddBarButton(this, u"fBtn_Ok", fPanel, 155, u"OK", mrOk);
    fBtn_Ok->setDefault(true);
    fBtn_Ok->setCancel(true);

    fAnimate = AddControl<TAnimate>(u"fAnimate", this, Bounds(300, 10, 50, 50));
    fAnimate->Hide();
}

TLabel* TSplashDLG::AddLink(const UnicodeString& name) {
    auto* link = AddControl<TLabel>(name, fPanel, Bounds(0, 14, 0, 13));
    link->setCursor(crHandPoint);
    link->getFont()->setColor(clWhite);
    link->setOnClick(Bind<&TSplashDLG::InfoClick>(this));
    link->setOnMouseDown(Bind<&TSplashDLG::InfoMouseDownUp>(this));
    link->setOnMouseUp(Bind<&TSplashDLG::InfoMouseDownUp>(this));
    return link;
}

void TSplashDLG::ShowSplash() {
    fPanel->Hide();
    Prepare();
    Show();
    Update();
}

void TSplashDLG::HideSplash() {
    Hide();
    Complete();
}

void TSplashDLG::Execute() {
    fPanel->Show();
    Prepare();
    ShowModal();
    Complete();
}

void TSplashDLG::Prepare() {
    PrepareShow();
    PrepareAnimate();
}

void TSplashDLG::Complete() {
    fImage->Hide();
    fAnimate->setActive(false);
}

void TSplashDLG::PrepareShow() {
    setCaption(Application->getTitle());
    const BTL::CWIN_IniFile settings(productPath_ + kSettingsFile, u"Splash");
    for (TControl* control : std::initializer_list<TControl*>{this, fRtf, fPanel}) {
        ReadColor(settings, u"Color", control);
    }
    LoadPicture(settings);
    LoadRichText(settings);

    const int width = fImage->getVisible() ? fImage->getWidth() : ReadSize(settings, u"Width", kDefaultWidth);
    const int rtfHeight = fRtf->getVisible() ? ReadSize(settings, u"RtfHeight", kDefaultRtfHeight) : 0;
    SetClientSize(width, fImage->getHeight() + rtfHeight + (fPanel->getVisible() ? kButtonBarHeight : 0));
    fRtf->SetBounds(0, fImage->getHeight(), width, rtfHeight);
    PrepareLabel(settings);
    PrepareButtonBar(settings);
    PlaceOnScreen(settings);
}

void TSplashDLG::LoadPicture(const AIni& settings) {
    const UnicodeString file = productPath_ + settings.ReadString(u"Image", u"Splash.bmp");
    fImage->setVisible(FileExists(file));
    if (!fImage->getVisible()) {
        fImage->setHeight(0);
        return;
    }
    TPicture* picture = fImage->getPicture();
    BTL::LoadBitmapW(picture, file);
    fImage->SetBounds(0, 0, picture->getWidth(), picture->getHeight());
    fImage->setTransparent(settings.ReadBool(u"ImageTransparent", false));
}

void TSplashDLG::LoadRichText(const AIni& settings) {
    const UnicodeString file = productPath_ + settings.ReadString(u"Rtf", u"Splash.rtf");
    fRtf->setVisible(FileExists(file));
    if (fRtf->getVisible()) {
        TStringList lines;
        lines.LoadFromFile(file);
        std::array texts{Title, ExtraText, BuildDate, Copyright};
        std::ranges::transform(texts, texts.begin(), QuoteForRtf);
        fRtf->setText(Format(lines.getText(), texts));
    }
}

void TSplashDLG::PrepareLabel(const AIni& settings) {
    const UnicodeString format = settings.ReadEscSeqString(u"Label");
    if (!fImage->getVisible() || format.IsEmpty()) {
        return;
    }
    fLabel->setWidth(ReadSize(settings, u"LabelWidth", getWidth()));
    fLabel->setCaption(Format(format, std::array{Title, ExtraText, BuildDate, Copyright}));
    fLabel->setLeft(ReadOffset(settings, u"LabelLeft", fImage->getWidth() / 2 - fLabel->getWidth() / 2));
    fLabel->setTop(ReadOffset(settings, u"LabelTop", fImage->getHeight() / 2));
    ReadColor(settings, u"LabelFontColor", fLabel->getFont());
}

void TSplashDLG::PrepareButtonBar(const AIni& settings) {
    fL_HttpProducer->setCaption(settings.ReadString(u"HttpProducer", kMakerWebSite));
    fL_HttpVendor->setCaption(settings.ReadString(u"HttpVendor", {}));
    ReadColor(settings, u"HttpFontColor", fL_HttpProducer->getFont());
    ReadColor(settings, u"HttpFontColor", fL_HttpVendor->getFont());

    const int gap = fBtn_Ok->getWidth() / 2;
    fBtn_Ok->setLeft(getWidth() / 2 - gap);
    fL_HttpProducer->setLeft(fBtn_Ok->getLeft() - gap - fL_HttpProducer->getWidth());
    fL_HttpVendor->setLeft(fBtn_Ok->getBoundsRect().Right + gap);
}

void TSplashDLG::PlaceOnScreen(const AIni& settings) {
    const int offset = ReadOffset(settings, u"YOffset", 0);
    const int middle = Screen->getHeight() / 2 + offset;
    setPosition(offset != 0 ? poDesigned : poScreenCenter);
    if (offset != 0) {
        SetBounds(Screen->getWidth() / 2 - getWidth() / 2, middle - getHeight() / 2, getWidth(), getHeight());
    }
    if (const int gap = ReadOffset(settings, u"ExProgressBarGap", 0); gap != 0) {
        gBottomBuf = middle + getHeight() / 2 + gap;
        TProgressDLG::SetTop(gBottomBuf);
    }
}

void TSplashDLG::PrepareAnimate() {
    const BTL::CWIN_IniFile settings(productPath_ + kSettingsFile, u"Animate");
    if (!settings.SectionExists(settings.getSection())) {
        fAnimate->Hide();
        fAnimate->setActive(false);
        return;
    }
    fAnimate->setFileName(productPath_ + settings.ReadString(u"FileName", {}));
    if (!FileExists(fAnimate->getFileName())) {
        return;
    }
    fAnimate->setAutoSize(settings.ReadBool(u"AutoSize", true));
    fAnimate->setCenter(settings.ReadBool(u"Center", true));
    fAnimate->setRepetitions(settings.ReadInteger(u"Repetitions", 0));
    fAnimate->setStartFrame(settings.ReadInteger(u"StartFrame", 1));
    fAnimate->setStopFrame(settings.ReadInteger(u"StopFrame", 0));
    fAnimate->setTransparent(settings.ReadBool(u"Transparent", false));
    fAnimate->SetBounds(ReadOffset(settings, u"Left", 0), ReadOffset(settings, u"Top", 0),
                        ReadSize(settings, u"Width", 0), ReadSize(settings, u"Height", 0));
    ReadColor(settings, u"Color", fAnimate);
    fAnimate->setVisible(settings.ReadBool(u"Visible", false));
    if (fAnimate->getVisible()) {
        fAnimate->Open();
    }
    fAnimate->setActive(settings.ReadBool(u"Active", false));
}

void TSplashDLG::FormShow(TObject*) {
    BTL::AHourGlassCursor::Disable(cursorToken_);
}

void TSplashDLG::FormHide(TObject*) {
    BTL::AHourGlassCursor::Enable(cursorToken_);
    TProgressDLG::SetTop(0);
}

void TSplashDLG::FormClick(TObject*) {
    if (!fPanel->getVisible()) {
        setModalResult(mrOk);
    }
}

void TSplashDLG::fRtfEnter(TObject* sender) {
    setActiveControl(nullptr);
    if (getVisible()) {
        FormClick(sender);
    }
}

void TSplashDLG::InfoClick(TObject* sender) {
    BTL::ExecHttp(static_cast<TLabel*>(sender)->getCaption());
}

void TSplashDLG::InfoMouseDownUp(TObject* sender, TMouseButton, TShiftState, int, int) {
    TFont* font = static_cast<TLabel*>(sender)->getFont();
    font->setColor(static_cast<TColor>(ColorToRGB(font->getColor()) ^ clWhite));
}
