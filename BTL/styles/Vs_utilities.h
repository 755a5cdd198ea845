#pragma once

#include "BTL/styles/Vs_cstyleinfo.h"
#include "platform/vcl/Types.h"

class TcxLookAndFeel;
class TMenuItem;
class TStrings;

// The styles as other modules see them. Until one of those sets a style, a light one without a name is current.
// A function that takes a list returns the index of the current entry in it, or -1; the Names functions fill it first.

namespace VclStyles {

/// Lets the skins follow the platform's style, and registers the default master styles.
void Init();

// CMasterStyleManager
void RegisterDefaultMasterStyles();
void RegisterFromDirectory(const UnicodeString& folder);
void RegisterMasterStyle(const UnicodeString& name, const UnicodeString& vclStyle, const UnicodeString& primarySkin,
                         EStyleDesign design);
void RegisterMasterStyle(const UnicodeString& name, const UnicodeString& vclStyle, const UnicodeString& primarySkin,
                         const UnicodeString& skin, EStyleDesign design);
void AddMasterStyleMenusTo(TMenuItem* master);
int GetMasterStyleNames(TStrings* list);
int GetMasterStyleIndex(const TStrings* list);
/// False for a name that is not registered.
bool SetMasterStyle(const UnicodeString& name);
UnicodeString GetMasterStyleName();
int GetMasterStyleID();
const CStyleInfo& GetMasterStyleInfo();
UnicodeString BuildMasterStyleResourceName(const UnicodeString& base);
UnicodeString BuildMasterStyleResourceName(const UnicodeString& base, EStyleDesign design);

// CVclStyleManager
int GetVclStyleNames(TStrings* list);
int GetVclStyleIndex(const TStrings* list);
void SetVclStyle(const UnicodeString& name);
UnicodeString GetVclStyleName();
TColor GetVclSystemColor(TColor color);
bool GetVclSystemColors(TColor& color1, TColor& color2);
void UnRegisterSysPopupStyleHook();

// CPrimarySkinManager
int GetDevExPrimarySkinNames(TStrings* list);
int GetDevExPrimarySkinIndex(const TStrings* list);
void SetDevExPrimarySkin(const UnicodeString& name);
UnicodeString GetDevExPrimarySkinName();
void SubscribePrimarySkinLookAndFeel(TcxLookAndFeel* lookAndFeel);

// CSkinManager
int GetDevExSkinNames(TStrings* list);
int GetDevExSkinIndex(const TStrings* list);
void SetDevExSkin(const UnicodeString& name);
UnicodeString GetDevExSkinName();
void SuppressDevExSkin(TcxLookAndFeel* lookAndFeel);

}  // namespace VclStyles
