#include "platform/vcl/Styles.h"

#include <QApplication>

#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/private/Runtime.h"
#include "platform/win/IniFiles.h"

DEFINE_CLASS(TdxSkinController, TComponent, PROPERTY(NativeStyle), PROPERTY(SkinName))
DEFINE_CLASS(TcxLookAndFeel, TPersistent, PROPERTY(NativeStyle), PROPERTY(SkinName))

namespace {

constexpr const char16_t* kSystemStyle = u"Windows";
constexpr const char16_t* kStyleSection = u"Style";
/// The property of a widget with a skin that says whether that is dark.
constexpr const char* kDarkSkin = "darkSkin";

struct SystemColor {
    TColor color;
    QRgb light;
    QRgb dark;
};

constexpr SystemColor kSystemColors[] = {
    {clInactiveCaption, 0xBFCDDB, 0x3A4654}, {clWindow, 0xFFFFFF, 0x202020},        {clWindowText, 0x000000, 0xF0F0F0},
    {clHighlight, 0x0078D7, 0x2A82DA},       {clHighlightText, 0xFFFFFF, 0xFFFFFF}, {clBtnFace, 0xF0F0F0, 0x353535},
    {clBtnShadow, 0xA0A0A0, 0x1A1A1A},       {clGrayText, 0x808080, 0x8A8A8A},      {clBtnText, 0x000000, 0xF0F0F0},
    {clBtnHighlight, 0xFFFFFF, 0x555555},    {cl3DLight, 0xE3E3E3, 0x444444},
};

struct Look {
    UnicodeString name;
    bool dark;
};

class Looks {
public:
    Looks(std::initializer_list<Look> looks = {}) : looks_(looks) {}

    Look* Find(const UnicodeString& name) {
        const auto found =
            std::ranges::find_if(looks_, [&](const Look& look) { return AnsiSameText(look.name, name); });
        return found == looks_.end() ? nullptr : &*found;
    }

    void Add(const Look& look) {
        if (Look* known = Find(look.name)) {
            known->dark = look.dark;
        } else {
            looks_.push_back(look);
        }
    }

    std::vector<UnicodeString> Names() const {
        std::vector<UnicodeString> names;
        std::ranges::transform(looks_, std::back_inserter(names), &Look::name);
        return names;
    }

private:
    std::vector<Look> looks_;
};

struct Registry {
    Looks styles{{kSystemStyle, false}, {u"Windows10", false}, {u"Windows10 Dark", true}};
    Look activeStyle{kSystemStyle, false};
    bool stylesPopupMenus = true;
    Looks skins;
    std::vector<TdxSkinController*> controllers;
    std::vector<TcxLookAndFeel*> lookAndFeels;
};

Registry& registry = *new Registry;  // Never destroyed: static objects may hold controls.

const TdxSkinController* Controller() {
    return registry.controllers.empty() ? nullptr : registry.controllers.back();
}

}  // namespace

QColor platform::ToQt(TColor color, bool dark) {
    for (const SystemColor& system : kSystemColors) {
        if (system.color == color) {
            return QColor::fromRgb(dark ? system.dark : system.light);
        }
    }
    return color == clNone ? QColor(Qt::transparent) : QColor(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
}

QColor platform::ToQt(TColor color) {
    return ToQt(color, registry.activeStyle.dark);
}

TColor ColorToRGB(TColor color) {
    const QColor shown = platform::ToQt(color);
    return color < 0 ? RGB(shown.red(), shown.green(), shown.blue()) : color;
}

QPalette platform::MakePalette(bool dark) {
    constexpr std::pair<QPalette::ColorRole, TColor> kRoles[] = {
        {QPalette::Window, clBtnFace},
        {QPalette::Button, clBtnFace},
        {QPalette::Base, clWindow},
        {QPalette::AlternateBase, cl3DLight},
        {QPalette::Highlight, clHighlight},
        {QPalette::HighlightedText, clHighlightText},
        {QPalette::PlaceholderText, clGrayText},
    };
    QPalette palette(ToQt(clBtnFace, dark));
    for (const auto& [role, color] : kRoles) {
        palette.setColor(role, ToQt(color, dark));
    }
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(role, ToQt(clWindowText, dark));
        palette.setColor(QPalette::Disabled, role, ToQt(clGrayText, dark));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, ToQt(clBtnFace, dark));
    return palette;
}

bool platform::IsDark(const QWidget* widget) {
    const QVariant skin = widget ? widget->property(kDarkSkin) : QVariant();
    return skin.isValid() ? skin.toBool() : registry.activeStyle.dark;
}

QPalette platform::PopupMenuPalette() {
    return MakePalette(registry.stylesPopupMenus && registry.activeStyle.dark);
}

void TStyleManager::RegisterStyle(const UnicodeString& name, bool dark) {
    registry.styles.Add({name, dark});
}

std::vector<UnicodeString> TStyleManager::getStyleNames() {
    return registry.styles.Names();
}

bool TStyleManager::HasStyle(const UnicodeString& name) {
    return registry.styles.Find(name) != nullptr;
}

bool TStyleManager::IsValidStyle(const UnicodeString& fileName, UnicodeString* name) {
    const UnicodeString held = TIniFile(fileName).ReadString(kStyleSection, u"Name", u"");
    if (name) {
        *name = held;
    }
    return !held.IsEmpty();
}

UnicodeString TStyleManager::LoadFromFile(const UnicodeString& fileName) {
    UnicodeString name;
    if (!IsValidStyle(fileName, &name)) {
        throw EInvalidOperation(u"Invalid style file " + fileName);
    }
    RegisterStyle(name, TIniFile(fileName).ReadBool(kStyleSection, u"Dark", false));
    return name;
}

bool TStyleManager::TrySetStyle(const UnicodeString& name, bool showErrorDialog) {
    const Look* style = registry.styles.Find(name);
    if (!style) {
        if (showErrorDialog) {
            Application->ShowException(Exception(u"Style '" + name + u"' not found"));
        }
        return false;
    }
    registry.activeStyle = *style;
    if (platform::IsQtRunning()) {
        QApplication::setPalette(platform::MakePalette(style->dark));
    }
    for (TCustomForm* form :
         std::vector<platform::Weak<TCustomForm>>(Screen->getForms().begin(), Screen->getForms().end())) {
        if (form) {
            form->Restyle();
        }
    }
    return true;
}

UnicodeString TStyleManager::getActiveStyleName() {
    return registry.activeStyle.name;
}

bool TStyleManager::IsCustomStyleActive() {
    return registry.activeStyle.name != kSystemStyle;
}

void TStyleManager::setStylesPopupMenus(bool styled) {
    registry.stylesPopupMenus = styled;
}

void TcxLookAndFeelPaintersManager::RegisterSkin(const UnicodeString& name, bool dark) {
    registry.skins.Add({name, dark});
}

std::vector<UnicodeString> TcxLookAndFeelPaintersManager::getSkinNames() {
    return registry.skins.Names();
}

bool TcxLookAndFeelPaintersManager::HasPainter(const UnicodeString& name) {
    return registry.skins.Find(name) || AnsiSameText(name, kStyleAdapterSkin);
}

void TcxSkinChoice::setSkinName(const UnicodeString& name) {
    BeginUpdate();
    skinName_ = name;
    skinNameAssigned_ = true;
    EndUpdate();
}

void TcxSkinChoice::setNativeStyle(bool native) {
    BeginUpdate();
    nativeStyle_ = native;
    nativeStyleAssigned_ = true;
    EndUpdate();
}

void TcxSkinChoice::EndUpdate() {
    if (--updateCount_ == 0) {
        Announce();
    }
}

TdxSkinController::TdxSkinController(TComponent* owner) : TComponent(owner) {
    registry.controllers.push_back(this);
}

TdxSkinController::~TdxSkinController() {
    std::erase(registry.controllers, this);
    if (!platform::IsQtFinished()) {
        platform::Guarded([this] { TdxSkinController::Announce(); });
    }
}

void TdxSkinController::Announce() {
    // By index: a listener may free a look-and-feel.
    for (std::size_t i = 0; i < registry.lookAndFeels.size(); ++i) {
        registry.lookAndFeels[i]->Announce();
    }
}

TcxLookAndFeel::TcxLookAndFeel(TComponent* owner) : owner_(owner) {
    registry.lookAndFeels.push_back(this);
    TcxLookAndFeel::Announce();
}

TcxLookAndFeel::~TcxLookAndFeel() {
    std::erase(registry.lookAndFeels, this);
    for (IcxLookAndFeelNotificationListener* listener : std::exchange(listeners_, {})) {
        listener->MasterLookAndFeelDestroying(this);
    }
}

UnicodeString TcxLookAndFeel::getSkinName() const {
    return !skinNameAssigned_ && Controller() ? Controller()->getSkinName() : skinName_;
}

bool TcxLookAndFeel::getNativeStyle() const {
    return !nativeStyleAssigned_ && Controller() ? Controller()->getNativeStyle() : nativeStyle_;
}

void TcxLookAndFeel::AddChangeListener(IcxLookAndFeelNotificationListener* listener) {
    RemoveChangeListener(listener);
    listeners_.push_back(listener);
}

void TcxLookAndFeel::RemoveChangeListener(IcxLookAndFeelNotificationListener* listener) {
    std::erase(listeners_, listener);
}

void TcxLookAndFeel::Announce() {
    if (auto* control = dynamic_cast<TControl*>(owner_.get())) {
        const Look* skin = getNativeStyle() ? nullptr : registry.skins.Find(getSkinName());
        control->getWidget()->setProperty(kDarkSkin, skin ? QVariant(skin->dark) : QVariant());
        control->ApplyColors();
    }
    for (IcxLookAndFeelNotificationListener* listener : std::vector(listeners_)) {
        listener->MasterLookAndFeelChanged(this);
    }
}
