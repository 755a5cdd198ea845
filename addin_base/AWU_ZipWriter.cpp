#include "addin_base/AWU_ZipWriter.h"

#include <zip.h>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "platform/win/Paths.h"

namespace AWU {

std::unique_ptr<CZipWriter> CZipWriter::Create(const UnicodeString& fileName) {
    zip* archive = zip_open(platform::ToNativePath(fileName).c_str(), ZIP_CREATE | ZIP_EXCL, nullptr);
    return std::unique_ptr<CZipWriter>(archive ? new CZipWriter(archive) : nullptr);
}

CZipWriter::~CZipWriter() {
    if (archive_) {
        zip_discard(archive_);
    }
}

bool CZipWriter::Add(const UnicodeString& name, const UnicodeString& sourceFile) {
    try {
        contents_.push_back(TFileStream(sourceFile, fmOpenRead | fmShareDenyNone).ReadRest());
    } catch (const EStreamError&) {
        return false;
    }
    const std::string_view bytes = contents_.back().view();
    zip_source_t* source = zip_source_buffer(archive_, bytes.data(), bytes.size(), 0);
    if (source && zip_file_add(archive_, ToUtf8(name).c_str(), source, ZIP_FL_ENC_UTF_8) >= 0) {
        return true;
    }
    zip_source_free(source);
    return false;
}

void CZipWriter::Close() {
    if (zip_close(archive_) != 0) {
        throw EWriteError(FromUtf8(zip_strerror(archive_)));
    }
    archive_ = nullptr;
}

}  // namespace AWU
