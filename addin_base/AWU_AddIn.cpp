/*
 * Derives an add-in's identity and file names from its module: titles come from the version data
 * read once by the constructor, paths from the module's base name and the user's language. Nothing
 * derived is cached, so a changed language setting takes effect at the next call. The constructor
 * and destructor also maintain the global `gAddIn`.
 */
#include "addin_base/AWU_AddIn.h"

#include "BTL/config/BTL_INI_WinIniFile.h"
#include "BTL/system/BTL_Paths.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Graphics.h"
#include "platform/win/Files.h"
#include "platform/win/Resources.h"

namespace AWU {
namespace {

constexpr char16_t kDefaultLanguage[] = u"German";

/// The text behind the first marker; all of it when there is none.
UnicodeString Behind(const UnicodeString& text, const UnicodeString& marker) {
    // `Pos` counts from 1 and returns 0 when nothing is found.
    const int position = text.Pos(marker);
    return position == 0 ? text : text.SubString(position + marker.Length());
}

// `StrToDate` reads the global `FormatSettings`, so they are switched for the lifetime of this
// object and restored even when the conversion throws.
class CGermanDateFormat {
public:
    CGermanDateFormat() {
        FormatSettings.DateSeparator = u'.';
        FormatSettings.ShortDateFormat = u"dd/mm/yyyy";
    }
    ~CGermanDateFormat() { FormatSettings = former_; }

private:
    // Initialised before the constructor's body runs, so it holds the settings from before the
    // switch.
    TFormatSettings former_ = FormatSettings;
};

}  // namespace

AAddIn* gAddIn = nullptr;

AAddIn::AAddIn(AW::THandle /*handle*/) {
    gAddIn = this;
    BTL::ReadVersionInfo(GetModuleFileName(platform::ThisModule()), versionInfo_);
}

AAddIn::~AAddIn() {
    // An object that has since been replaced must not clear its successor's entry.
    if (gAddIn == this) {
        gAddIn = nullptr;
    }
}

UnicodeString AAddIn::GetAddInName() {
    // Blanks are replaced in the maker's part as well as in the title.
    return StringReplace(UnicodeString(kMaker) + u"::" + GetAddInTitle(), u" ", u"_", rfReplaceAll);
}

UnicodeString AAddIn::GetAddInShortName() {
    return Behind(GetAddInName(), u"::");
}

UnicodeString AAddIn::GetCaption() {
    return GetCompanyName() + u" - " + GetAddInTitle();
}

std::int64_t AAddIn::GetVersionNo() {
    return StrToInt64Def(GetFileVersion(), 0);
}

UnicodeString AAddIn::GetVersionText() {
    return u"Version " + GetFileVersion();
}

UnicodeString AAddIn::GetAddInTitle() {
    const UnicodeString product = GetProductName();
    const int open = product.Pos(u'[');
    const int close = product.Pos(u']');
    // For "[Title] A;B" the brackets are at 1 and 7, so five characters from 2 are taken: "Title".
    // Empty brackets fall through to the semicolon rule.
    if (open > 0 && close > open + 1) {
        return product.SubString(open + 1, close - open - 1).Trim();
    }
    const int semicolon = product.Pos(u';');
    return (semicolon > 1 ? product.SubString(1, semicolon - 1) : product).Trim();
}

UnicodeString AAddIn::GetShortTitle() {
    return Behind(GetProductName(), u"]").Trim();
}

TDateTime AAddIn::GetFileDate() const {
    const CGermanDateFormat format;
    return StrToDate(versionInfo_.FileDate);
}

HICON AAddIn::GetAddInIcon() const {
    constexpr char16_t kName[] = u"ADDINICON";
    TIcon icon;
    if (FindResource(platform::ThisModule(), kName, RT_ICON)) {
        icon.LoadFromResourceName(platform::ThisModule(), kName);
    }
    return icon.getHandle();
}

UnicodeString AAddIn::GetLanguage() const {
    BTL::CWIN_IniFile file(BTL::GetUserIniPath() + u"Language.ini", u"MAIN");
    const UnicodeString language = file.ReadString(u"Language", kDefaultLanguage);
    // It becomes part of a path, which must stay inside the documents' folder.
    const bool leavesFolder = language.LastDelimiter(u"\\/") > 0 || language.Contains(u"..");
    return leavesFolder ? kDefaultLanguage : language;
}

UnicodeString AAddIn::GetModuleBaseName(bool withDot) const {
    const UnicodeString name = ExtractFileName(GetAddInFileName());
    const int dot = name.Pos(ExtractFileExt(name));
    // For "Name.dll" the dot is at 5: five characters give "Name.", four give "Name".
    return name.SubString(1, withDot ? dot : dot - 1);
}

UnicodeString AAddIn::GetIniFileName() const {
    return BTL::GetUserIniPath() + GetModuleBaseName(true) + u"ini";
}

UnicodeString AAddIn::GetCommLogFileName() const {
    return BTL::GetLogPath() + GetModuleBaseName(true) + u"log";
}

UnicodeString AAddIn::GetDataFileName() const {
    return BTL::GetTempPathW() + GetModuleBaseName(true) + u"dat";
}

UnicodeString AAddIn::GetDocsPath(bool withBackslash) const {
    return GetAddInPath() + (withBackslash ? u"Docs\\" : u"Docs");
}

UnicodeString AAddIn::GetDocument(const UnicodeString& name, const UnicodeString& extension) const {
    return GetDocsPath(true) + name + u"_" + GetLanguage() + u"." + extension;
}

UnicodeString AAddIn::GetHtmlHelpFile() const {
    // The language appears twice, in the folder and in the file:
    // Docs\Help_German\HTML\Help_German.html.
    return GetDocument(u"Help_" + GetLanguage() + u"\\HTML\\Help", u"html");
}

UnicodeString AAddIn::GetHelpFile() const {
    // The order is the preference. All five names are built before the first is tested.
    for (const UnicodeString& file :
         {GetHtmlHelpFile(), GetChmHelpFile(), GetManualFile(), GetHintsFile(), GetReadMeFile()}) {
        if (FileExists(file)) {
            return file;
        }
    }
    return {};
}

}  // namespace AWU
