#pragma once

#include "BTL/system/BTL_Rsrc_Utilities.h"
#include "hostlink/AW_AddIn.h"
#include "platform/rtl/DateTime.h"
#include "platform/win/Icons.h"

namespace BTL {
class CStringList;
}

namespace AWU {

inline constexpr char16_t kMaker[] = u"ORVANTH GmbH";

/// What every add-in of this family shares: an identity from the module's version data, its files, help, and the
/// dialog at first use. File names are worked out at each call. Main thread only.
class AAddIn : public AW::AAddIn {
public:
    /// Makes this `gAddIn`. The handle is that of a host which creates the object; the handshake supplies its own.
    explicit AAddIn(AW::THandle handle = nullptr);
    ~AAddIn() override;

    /// Shows the first-use dialog if the settings ask for it, and always ends with `AfterFirstUse`.
    void Init() override;
    UnicodeString GetAddInName() override;
    UnicodeString GetCaption() override;
    /// 0 unless the file version is a plain integer.
    std::int64_t GetVersionNo() override;
    UnicodeString GetVersionText() override;
    UnicodeString GetCopyrightText() override { return versionInfo_.LegalCopyright; }
    bool HasHelp() override { return !GetHelpFile().IsEmpty(); }
    void ExecuteHelp(AW::THostValue) override { ShowHelp(0); }

    /// Of the product name "[Title] Tester;Other tester": what is in brackets, else what stands before the semicolon.
    virtual UnicodeString GetAddInTitle();
    virtual UnicodeString GetAddInCaption() { return GetAddInTitle() + u" - AddIn"; }
    /// The product name's list of testers.
    virtual UnicodeString GetShortTitle();
    /// Opens `GetHelpFile`, if there is one. A viewer that does not start is reported in a box.
    virtual void ShowHelp(int contextId);
    virtual void AfterFirstUse() {}
    /// Adds further files for the support archive.
    virtual void GetSupportFiles(BTL::CStringList& /*files*/) {}

    UnicodeString GetCompanyName() const { return versionInfo_.CompanyName; }
    UnicodeString GetProductName() const { return versionInfo_.ProductName; }
    UnicodeString GetFileVersion() const { return versionInfo_.FileVersion; }
    /// Raises EConvertError unless the version data's date reads day.month.year.
    TDateTime GetFileDate() const;
    /// `GetAddInName` without the maker.
    UnicodeString GetAddInShortName();
    /// Null when the module has none.
    HICON GetAddInIcon() const;

    /// The language part of the documents' names.
    UnicodeString GetLanguage() const;
    UnicodeString GetModuleBaseName(bool withDot) const;
    UnicodeString GetIniFileName() const;
    UnicodeString GetCommLogFileName() const;
    UnicodeString GetDataFileName() const;

    UnicodeString GetDocsPath(bool withBackslash) const;
    UnicodeString GetHtmlHelpFile() const;
    UnicodeString GetChmHelpFile() const { return GetDocument(GetModuleBaseName(false), u"chm"); }
    UnicodeString GetManualFile() const { return GetDocument(u"Manual", u"pdf"); }
    UnicodeString GetHintsFile() const { return GetDocument(u"Hints", u"rtf"); }
    UnicodeString GetReadMeFile() const { return GetDocument(u"Readme", u"rtf"); }
    /// The first of those five that exists, or the empty text.
    UnicodeString GetHelpFile() const;

protected:
    BTL::CVersionInfo versionInfo_;

private:
    UnicodeString GetDocument(const UnicodeString& name, const UnicodeString& extension) const;
};

/// The add-in of the process; null while there is none.
extern AAddIn* gAddIn;

}  // namespace AWU
