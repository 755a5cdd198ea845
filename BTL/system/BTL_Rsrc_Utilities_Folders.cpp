#include "BTL/system/BTL_Rsrc_Utilities.h"
#include "BTL/system/BTL_SYS_FileUtilities_Trees.h"
#include "platform/rtl/Lists.h"

namespace BTL {
namespace {

void AppendDescriptions(const TStrings& files, CFileList& list, int tag) {
    for (const UnicodeString& file : files.ToStringArray()) {
        if (CVersionInfo info; ReadVersionInfo(file, info)) {
            info.Tag = tag;
            list.push_back(info);
        }
    }
}

}  // namespace

void GetFileDescriptions(const UnicodeString& dir, const UnicodeString& mask, CFileList& list, int tag) {
    TStringList files;
    SearchDirForFiles(dir, mask, &files);
    AppendDescriptions(files, list, tag);
}

void GetFileDescriptionsProgressed(const UnicodeString& dir, const UnicodeString& mask, CFileList& list, int tag,
                                   const UnicodeString& caption) {
    TStringList files;
    SearchDirForFilesProgressed(dir, mask, &files, caption.IsEmpty() ? u"Suche Versionsinformationen ..." : caption);
    AppendDescriptions(files, list, tag);
}

}  // namespace BTL
