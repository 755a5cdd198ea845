#pragma once

#include <cstdint>

#include "platform/rtl/Event.h"
#include "platform/rtl/Strings.h"

class TComponent;

namespace VclStyles {

enum EStyleDesign : int { Light, Dark };

/// The skin that leaves a control to the platform's style.
inline constexpr char16_t kAdapterSkin[] = u"VCLStyle";

class CStyleInfo;
using OnStyleChangedT = TEvent<void(const CStyleInfo& info)>;

/// A master style: one named look of the whole user interface, which binds a style of the platform to two skins.
class CStyleInfo {
public:
    CStyleInfo() = default;
    CStyleInfo(const UnicodeString& vclStyle, EStyleDesign design) : CStyleInfo(vclStyle, kAdapterSkin, design) {}
    CStyleInfo(const UnicodeString& vclStyle, const UnicodeString& primarySkin, EStyleDesign design)
        : CStyleInfo(vclStyle, primarySkin, kAdapterSkin, design) {}
    CStyleInfo(const UnicodeString& vclStyle, const UnicodeString& primarySkin, const UnicodeString& skin,
               EStyleDesign design);

    /// The name that the picture `base` has in this style, or in a style of that design.
    UnicodeString BuildStyleResourceName(const UnicodeString& base) const;
    static UnicodeString BuildStyleResourceName(const UnicodeString& base, EStyleDesign design);

    /// Whether the platform knows the style, or can load it.
    bool Exists() const;

    /// The current master style.
    static const CStyleInfo& Get();
    /// See CStyleChangedNotification.
    static void RegisterNotification(TComponent* component, OnStyleChangedT handler);
    static void UnRegisterNotification(TComponent* component);

    /// These two are given at registration.
    std::int32_t ID = 0;
    UnicodeString Name;
    UnicodeString VclStyle;
    UnicodeString PrimarySkin;
    UnicodeString Skin;
    /// Empty for a style that need not be loaded.
    UnicodeString StyleFile;
    UnicodeString ResourceFormat = u"%s";
    EStyleDesign Design = Light;
};

}  // namespace VclStyles
