#pragma once

#include "platform/rtl/Strings.h"

namespace BTL {

/// The identity and the fixed settings of the installed product, from "Application.ini" in the product folder. Each
/// field is filled from the key of its name. A missing file or key gives a default, and nothing is ever written.
class CApplicationIni {
public:
    /// The instance given to Set, or else the built-in one, which loads on the first call.
    static const CApplicationIni* Get();
    /// The instance stays the caller's. Null returns to the built-in one.
    static void Set(const CApplicationIni* ini);

    CApplicationIni() { Load(); }

    void Load();

    const UnicodeString& getAppName() const { return AppName; }
    const UnicodeString& getTitle() const { return Title; }
    /// The file names with their folders.
    UnicodeString getHelpFileEx() const;
    UnicodeString getIB_ErrorHelpFile() const;
    UnicodeString getDefaultDBFileEx() const;
    /// The file that the key "<keyBase>_<language>" names, or else the language's standard help below the folder.
    UnicodeString GetHelpFile(const UnicodeString& folder, const UnicodeString& keyBase) const;

    /// Hands title, help file and icon to the application object. MainFormOnTaskBar has no counterpart there: the
    /// desktop always shows the main form in its task bar.
    void AssignToCurrApplication() const;
    /// Does nothing when no program is set, and raises XLastError when it does not start.
    void OpenExternalApp() const;

    static constexpr int kTaskBarUnchanged = -1;

    UnicodeString KernelName;
    int VendorNo = 0;
    UnicodeString Vendor;
    UnicodeString VendorEx;
    UnicodeString VendorURL;
    int AppVersion = 0;
    int AppNo = 0;
    UnicodeString AppName;
    UnicodeString AppName_VerNo;
    UnicodeString AppFileName;
    UnicodeString AppAttributes;
    int MainFormOnTaskBar = kTaskBarUnchanged;
    UnicodeString Title;
    /// In the help folder. The key is "HelpFile_<language>".
    UnicodeString HelpFile;
    UnicodeString IB_ErrorHelpFile;
    /// In the product folder.
    UnicodeString IconFile;
    /// In the user's database folder.
    UnicodeString DefaultDBFile;
    UnicodeString UserDataPath;
    /// The number of a shell folder, stored as hexadecimal text.
    int UserDataLocation = 0;
    UnicodeString UserDataSubPath;
    UnicodeString HomePageURL;
    UnicodeString NewsURL;
    UnicodeString ForumURL;
    UnicodeString SupportURL;
    UnicodeString Extra;
    UnicodeString ExtraURL;
    UnicodeString AutoURL;
    UnicodeString ChangeInfoURL;
    UnicodeString RemoteControlExe;
    UnicodeString RemoteControlCaption;
    UnicodeString ExternalAppInstallPath;
    UnicodeString ExternalAppExe;
    UnicodeString ExternalAppParams;
    UnicodeString ExternalAppCaption;
    /// The key of Encrypt and Decrypt, as hexadecimal text.
    UnicodeString CryptKey;

private:
    UnicodeString ReadLanguageCode() const;
};

}  // namespace BTL
