#pragma once

#include "BTL/styles/Vs_cstyleinfomap.h"

class TMenuItem;

namespace VclStyles {

/// The registered master styles, and the current one. Main thread only.
class CMasterStyleManager {
public:
    /// Called last after each switch. Callers use this spelling.
    static void SerOnStyleChanged(OnStyleChangedT handler) { OnStyleChanged = handler; }

    static void RegisterDefaultStyles(bool useDevExSkin);
    static void RegisterFromDirectory(const UnicodeString& folder);
    static void RegisterStyle(const UnicodeString& name, const CStyleInfo& info) { StyleMap.Add(name, info); }
    static void RegisterStyle(const UnicodeString& name, const UnicodeString& vclStyle,
                              const UnicodeString& primarySkin, EStyleDesign design) {
        RegisterStyle(name, {vclStyle, primarySkin, design});
    }
    static void RegisterStyle(const UnicodeString& name, const UnicodeString& vclStyle,
                              const UnicodeString& primarySkin, const UnicodeString& skin, EStyleDesign design) {
        RegisterStyle(name, {vclStyle, primarySkin, skin, design});
    }

    /// Makes `list` the names of the styles that exist. Both return the index of the current style, or -1.
    static int GetStyleNames(TStrings* list);
    static int GetStyleIndex(const TStrings* list);
    static const CStyleInfo* FindStyleInfo(const UnicodeString& name) { return StyleMap.Find(name); }
    static const CStyleInfo* FindVclStyleInfo(const UnicodeString& vclStyle) { return StyleMap.FindVcl(vclStyle); }

    /// Switches the platform's style, then the skins, and then tells the listeners, also when the platform could not
    /// follow. An unknown name changes nothing and gives null.
    static const CStyleInfo* SetStyle(const UnicodeString& name);
    static const CStyleInfo& GetStyleInfo() { return *StyleInfo; }
    /// Of the platform's style, which need not be the name of the master style.
    static UnicodeString GetStyleName();

    /// Appends a radio item for each style that exists, and takes the master item's click handler.
    static void AddStyleMenusTo(TMenuItem* master);

    /// Light, and current until a style is set.
    static const CStyleInfo DefaultStyleInfo;
    static const CStyleInfo* StyleInfo;
    static UnicodeString mDirectoryName;
    static CStyleInfoMap StyleMap;
    /// Whether SetStyle sets the skins.
    static bool UseDevExSkin;
    static OnStyleChangedT OnStyleChanged;

private:
    void DoMasterMenuStyleClick(TObject* sender);
    void DoDetailMenuStyleClick(TObject* sender);
};

}  // namespace VclStyles
