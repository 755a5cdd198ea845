#pragma once

#include "platform/vcl/Types.h"

class TStrings;

namespace VclStyles {

/// The platform's styles. A switch takes the focus from the controls of the active form.
class CVclStyleManager {
public:
    /// Makes `list` the names of the known styles. Both return the index of the active style, or -1.
    static int GetStyleNames(TStrings* list);
    static int GetStyleIndex(const TStrings* list);
    static UnicodeString GetStyleName();
    static bool Exists(const UnicodeString& name);
    static bool IsValidStyle(const UnicodeString& file);

    /// False, and nothing else, for a file that is not valid.
    static bool LoadAndSetStyle(const UnicodeString& file);
    /// An unknown name shows an error box.
    static void TrySetStyle(const UnicodeString& name);
    static void SetStyle(const UnicodeString& name) { TrySetStyle(name); }

    static bool IsCustomStyle();
    /// These translate colours only while IsCustomStyle, which the second returns.
    static TColor GetSystemColor(TColor color);
    static bool GetSystemColors(TColor& color1, TColor& color2);

    /// From now on popup menus keep the system's look.
    static void UnRegisterSysPopupStyleHook();
};

}  // namespace VclStyles
