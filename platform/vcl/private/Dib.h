#pragma once

// What metafiles and animations have in common: little-endian records that hold device-independent bitmaps.

#include <string_view>

#include <QByteArray>
#include <QImage>
#include <QtEndian>

#include "platform/vcl/Graphics.h"

namespace platform {

/// Raises EInvalidGraphic unless all of the range is there.
inline std::string_view Slice(std::string_view bytes, std::uint64_t offset, std::uint64_t size) {
    if (offset > bytes.size() || size > bytes.size() - offset) {
        throw EInvalidGraphic(u"The picture is cut off or damaged");
    }
    return bytes.substr(offset, size);
}

template <class Number>
Number NumberAt(std::string_view bytes, std::uint64_t offset) {
    return qFromLittleEndian<Number>(Slice(bytes, offset, sizeof(Number)).data());
}

/// A bitmap header with its colour table, and the pixels, which may also follow in `info`. Raises EInvalidGraphic.
inline QImage DecodeDib(std::string_view info, std::string_view pixels = {}) {
    const QByteArray bytes = QByteArray(info.data(), info.size()).append(pixels.data(), pixels.size());
    QImage image = QImage::fromData(bytes, "dib");
    if (image.isNull()) {
        throw EInvalidGraphic(u"The bitmap is not valid");
    }
    return image;
}

}  // namespace platform
