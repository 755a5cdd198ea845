/*
 * Drives the application-wide skin through one controller, which alone holds the current skin
 * name: GetSkinName reads it back from there. The skins of the table are registered with the
 * platform's painter manager before the controller is made, before names are listed and before a
 * name is tested, so that each of these already takes them into account. The adapter skin is not
 * in the table and is added to the list by hand.
 */
#include "BTL/styles/Vs_cskinmanager.h"

#include "BTL/styles/Vs_cstyleinfo.h"
#include "platform/vcl/Application.h"

namespace VclStyles {
namespace {

// One skin as RegisterSkins passes it on. The design ends up as a single flag: true for
// "Blueprint", which is Dark, and false for "Caramel", which is Light.
struct Skin {
    const char16_t* name;
    EStyleDesign design;
};

// clang-format off
constexpr Skin kSkins[] = {
    {u"Basic", Light}, {u"Black", Light}, {u"Blue", Light}, {u"Blueprint", Dark}, {u"Caramel", Light},
    {u"Coffee", Light}, {u"DarkSide", Dark}, {u"Darkroom", Dark}, {u"DevExpressDarkStyle", Dark},
    {u"DevExpressStyle", Light}, {u"GlassOceans", Light}, {u"HighContrast", Dark}, {u"iMaginary", Light},
    {u"Lilian", Light}, {u"LiquidSky", Light}, {u"LondonLiquidSky", Light}, {u"McSkin", Light}, {u"Metropolis", Light},
    {u"MetropolisDark", Dark}, {u"MoneyTwins", Light}, {u"Office2007Black", Light}, {u"Office2007Blue", Light},
    {u"Office2007Green", Light}, {u"Office2007Pink", Light}, {u"Office2007Silver", Light}, {u"Office2010Black", Light},
    {u"Office2010Blue", Light}, {u"Office2010Silver", Light}, {u"Office2013DarkGray", Light},
    {u"Office2013LightGray", Light}, {u"Office2013White", Light}, {u"Office2016Colorful", Light},
    {u"Office2016Dark", Dark}, {u"Office2019Black", Dark}, {u"Office2019DarkGray", Light}, {u"Office2019White", Light},
    {u"Pumpkin", Dark}, {u"Seven", Light}, {u"SevenClassic", Light}, {u"Sharp", Dark}, {u"SharpPlus", Light},
    {u"Silver", Light}, {u"Springtime", Light}, {u"Stardust", Light}, {u"Summer2008", Light},
    {u"TheAsphaltWorld", Light}, {u"TheBezier", Light}, {u"VS2010", Light}, {u"Valentine", Light},
    {u"VisualStudio2013Blue", Light}, {u"VisualStudio2013Dark", Dark}, {u"VisualStudio2013Light", Light},
    {u"WXI", Light}, {u"Whiteprint", Light}, {u"Xmas2008Blue", Light},
};
// clang-format on

}  // namespace

// The application owns the controller, so this reference must not be used to free it.
platform::Weak<TdxSkinController> CSkinManager::SkinController;

void CSkinManager::RegisterSkins() {
    for (const Skin& skin : kSkins) {
        // A name that already has a painter is passed over, whoever registered it. This lets the
        // other methods call RegisterSkins freely: after the first time it only looks the names
        // up.
        if (!TcxLookAndFeelPaintersManager::HasPainter(skin.name)) {
            TcxLookAndFeelPaintersManager::RegisterSkin(skin.name, skin.design == Dark);
        }
    }
}

TdxSkinController* CSkinManager::GetSkinController() {
    if (!SkinController) {
        RegisterSkins();
        SkinController = platform::Create<TdxSkinController>(Application);
    }
    return SkinController;
}

void CSkinManager::InitVclStyleAdapter() {
    SetSkin(kAdapterSkin);
}

int CSkinManager::GetSkinNames(TStrings* list) {
    RegisterSkins();
    list->Clear();
    for (const UnicodeString& name : TcxLookAndFeelPaintersManager::getSkinNames()) {
        list->Add(name);
    }
    // Comes after the painters' names, so in an unsorted list that got three of them the adapter
    // skin has index 3. The index is looked up only now, because the adapter skin may be the
    // current one.
    list->Add(kAdapterSkin);
    return GetSkinIndex(list);
}

int CSkinManager::GetSkinIndex(const TStrings* list) {
    return GetSkinName().IsEmpty() ? -1 : list->IndexOf(GetSkinName());
}

bool CSkinManager::Exists(const UnicodeString& name) {
    RegisterSkins();
    return TcxLookAndFeelPaintersManager::HasPainter(name);
}

void CSkinManager::SetSkin(const UnicodeString& name) {
    TdxSkinController* controller = GetSkinController();
    controller->BeginUpdate();
    controller->setSkinName(name);
    // Native style and skin exclude each other: "Black" turns the native style off, and the empty
    // name turns it on. The update bracket keeps controls from seeing the new name with the old
    // flag.
    controller->setNativeStyle(name.IsEmpty());
    controller->EndUpdate();
}

UnicodeString CSkinManager::GetSkinName() {
    return GetSkinController()->getSkinName();
}

void CSkinManager::SuppressDevExSkin(TcxLookAndFeel* lookAndFeel) {
    // Changes this one object and leaves the controller's skin as it is.
    lookAndFeel->setSkinName({});
}

}  // namespace VclStyles
