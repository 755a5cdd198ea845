#include "platform/win/Icons.h"

#include <QFileIconProvider>
#include <QIcon>
#include <QImageReader>

#include "platform/vcl/private/Qt.h"
#include "platform/win/Files.h"
#include "platform/win/Module.h"
#include "platform/win/Paths.h"

namespace {

HICON MakeIcon(const QImage& source, int size) {
    if (source.isNull()) {
        return nullptr;
    }
    const QImage image = source.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                             .convertToFormat(QImage::Format_ARGB32);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(image.constBits());
    return std::make_shared<TIconImage>(
        TIconImage{size, size, std::vector<std::uint32_t>(pixels, pixels + size * size)});
}

/// An icon file holds one picture in several sizes.
QImage ReadNearest(const QString& fileName, int size) {
    QImageReader reader(fileName);
    QImage nearest = reader.read();
    for (int index = 1; index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        const QImage next = reader.read();
        if (!next.isNull() && std::abs(next.width() - size) < std::abs(nearest.width() - size)) {
            nearest = next;
        }
    }
    return nearest;
}

QString NativeName(const UnicodeString& fileName) {
    return QString::fromStdString(platform::ToNativePath(fileName));
}

}  // namespace

HICON LoadIconFromFile(const UnicodeString& fileName, int index, int size) {
    if (index != 0 || !FileExists(fileName)) {
        return nullptr;
    }
    platform::EnsureQt();
    if (const auto picture = platform::ReadModuleSection(fileName, ".icon")) {
        return MakeIcon(QImage::fromData(QByteArray(picture->c_str()), "XPM"), size);
    }
    return MakeIcon(ReadNearest(NativeName(fileName), size), size);
}

HICON LoadAssociatedIcon(const UnicodeString& fileName, int size) {
    if (FileGetAttr(fileName) == faInvalid) {
        return nullptr;
    }
    platform::EnsureQt();
    return MakeIcon(QFileIconProvider().icon(QFileInfo(NativeName(fileName))).pixmap(size).toImage(), size);
}
