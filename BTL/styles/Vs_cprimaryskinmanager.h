#pragma once

#include "platform/vcl/Styles.h"

namespace VclStyles {

/// A second skin, for chosen controls. Names are passed on untested.
class CPrimarySkinManager {
public:
    /// It follows the primary skin until it is unsubscribed or freed. Null, one without an owner and one that is being
    /// designed are passed over.
    static void SubscribeLookAndFeel(TcxLookAndFeel* lookAndFeel);
    static void UnsubscribeLookAndFeel(TcxLookAndFeel* lookAndFeel);

    static void SetSkin(const UnicodeString& name);
    static UnicodeString GetSkinName() { return SkinName; }
    /// Makes `list` the names of all skins. Both return the index of the primary skin, or -1.
    static int GetSkinNames(TStrings* list);
    static int GetSkinIndex(const TStrings* list);

private:
    static UnicodeString SkinName;
};

}  // namespace VclStyles
