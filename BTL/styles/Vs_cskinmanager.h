#pragma once

#include "platform/vcl/Styles.h"

namespace VclStyles {

/// The skin of all controls that have none of their own. Names are passed on untested.
class CSkinManager {
public:
    /// Made at the first call. The application owns it.
    static TdxSkinController* GetSkinController();
    /// Lets the skinned controls follow the platform's style.
    static void InitVclStyleAdapter();

    /// Makes `list` the names of all skins. Both return the index of the current skin, or -1.
    static int GetSkinNames(TStrings* list);
    static int GetSkinIndex(const TStrings* list);
    static bool Exists(const UnicodeString& name);

    /// The empty name turns the native style on.
    static void SetSkin(const UnicodeString& name);
    static UnicodeString GetSkinName();
    /// From now on this one shows no skin.
    static void SuppressDevExSkin(TcxLookAndFeel* lookAndFeel);

    /// Makes the module's skins known to the platform, once.
    static void RegisterSkins();

private:
    static platform::Weak<TdxSkinController> SkinController;
};

}  // namespace VclStyles
