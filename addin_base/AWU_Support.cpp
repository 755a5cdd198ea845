#include "addin_base/AWU_Support.h"

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/WIN_SYS_Utilities.h"
#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_SystemInfo.h"
#include "addin_base/AWU_ZipWriter.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win/Files.h"
#include "platform/win/Paths.h"
#include "platform/win/Shell.h"

namespace AWU {
namespace {

std::vector<UnicodeString> ListSupportFiles() {
    BTL::CStringList files;
    gAddIn->GetSupportFiles(files);
    files.Add(gAddIn->GetIniFileName());
    files.Add(gAddIn->GetCommLogFileName());
    files.Add(gAddIn->GetDataFileName());
    return files->ToStringArray();
}

/// True when the archive was made. Of several files with one name it holds the first.
bool PackSupportFiles(const UnicodeString& archiveFile) {
    if (FileExists(archiveFile) && !DeleteFile(archiveFile)) {
        return false;
    }
    const auto archive = CZipWriter::Create(archiveFile);
    if (!archive) {
        return false;
    }
    bool packed = false;
    for (const UnicodeString& file : ListSupportFiles()) {
        packed |= FileExists(file) && archive->Add(ExtractFileName(file), file);
    }
    archive->Close();
    return packed;
}

UnicodeString TextAbout(const UnicodeString& archiveFile, const UnicodeString& textId) {
    return StringReplace(I18N_Value(BTL::kSectionAWU, textId), u"%FILENAME%", ExtractFileName(archiveFile),
                         rfReplaceAll);
}

UnicodeString SupportMailUrl(const UnicodeString& archiveFile) {
    const UnicodeString body = SystemInfo().GetText() + TextAbout(archiveFile, u"IDS_SupportEMailBody");
    const UnicodeString attachment = UrlEscape(FromUtf8(platform::ToNativePath(archiveFile)), "/");
    // Mail programs differ in the name of the attachment's field.
    return u"mailto:Support%20<" + UnicodeString(kSupportAddress) + u">?subject=" +
           EncodeMailText(GetMailSubject(u"IDS_RequestForSupport")) + u"&body=" + EncodeMailText(body) +
           u"&attachment=" + attachment + u"&attach=" + attachment;
}

}  // namespace

UnicodeString EncodeMailText(const UnicodeString& text) {
    return UrlEscape(text);
}

UnicodeString GetMailSubject(const UnicodeString& textId) {
    const UnicodeString separator = u" - ";
    const UnicodeString caption = gAddIn->GetCaption();
    const int position = caption.Pos(separator);
    return I18N_Value(BTL::kSectionAWU, textId) + u" " +
           (position == 0 ? caption : caption.SubString(position + separator.Length()));
}

void SendSupportFile() {
    try {
        const UnicodeString archiveFile =
            WIN::GetUserShellFolderPathW(u"Desktop") + PathDelim + gAddIn->GetModuleBaseName(true) + u"msf";
        if (PackSupportFiles(archiveFile)) {
            const UnicodeString mail = SupportMailUrl(archiveFile);
            MessageDlg(TextAbout(archiveFile, u"IDS_SendSuppFileOnDesktop"), mtInformation, mbOK);
            ShellExecute(u"open", mail);
        }
    } catch (...) {
        MessageDlg(I18N_Value(BTL::kSectionAWU, u"IDS_ErrOnSupFileUse"), mtWarning, mbOK);
    }
}

}  // namespace AWU
