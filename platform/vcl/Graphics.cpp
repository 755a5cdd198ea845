/*
 * Keeps pictures as 32-bit ARGB pixels and moves them between streams, files, resources, icon
 * handles and one another. Streams, files and resources are read through Decode, which ends in
 * setImage; that method and SetSize replace a graphic's pixels and size together, then announce
 * the change. A picture owns one graphic, listens for its changes and passes them on in its own
 * name. Decoding or resizing that fails throws before the old pixels are touched.
 */
#include "platform/vcl/Graphics.h"

#include <span>

#include <QBuffer>
#include <QImageReader>

#include "platform/rtl/MetaClass.h"
#include "platform/rtl/Streams.h"
#include "platform/vcl/private/Runtime.h"
#include "platform/win/Resources.h"

DEFINE_CLASS(TGraphic, TPersistent)
DEFINE_CLASS(TBitmap, TGraphic)
DEFINE_CLASS(TJPEGImage, TGraphic)
DEFINE_CLASS(TPngImage, TGraphic)
DEFINE_CLASS(TWICImage, TGraphic)
DEFINE_CLASS(TIcon, TGraphic)
DEFINE_CLASS(TPicture, TPersistent)

namespace {

constexpr QImage::Format kFormat = QImage::Format_ARGB32;

// The 32-bit format leaves no padding between lines, so one span covers the picture: 3 by 2 pixels
// take 24 bytes and give 6 entries. Calling bits() detaches the image from others that share its
// pixels, so writing here leaves those alone.
std::span<QRgb> PixelsOf(QImage& image) {
    return {reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)};
}

std::string_view RequireResource(HINSTANCE module, const UnicodeString& name, TResourceType type) {
    if (const auto bytes = FindResource(module, name, type)) {
        return *bytes;
    }
    throw EResNotFound(u"Resource " + name + u" not found");
}

}  // namespace

QImage platform::DrawnImage(const TGraphic* graphic, bool transparent) {
    QImage image = graphic->getImage();
    if ((transparent || graphic->getTransparent()) && !image.isNull()) {
        // The key is the bottom left pixel, alpha included, and every pixel exactly equal to it
        // goes clear, also those inside the picture. The work is on a copy, so the graphic keeps
        // its colours.
        const QRgb background = image.pixel(0, image.height() - 1);
        std::ranges::replace(PixelsOf(image), background, qRgba(0, 0, 0, 0));
    }
    return image;
}

TGraphic::TGraphic(const char* format) : format_(format), image_(std::make_unique<QImage>()) {}

TGraphic::~TGraphic() = default;

void TGraphic::Assign(const TPersistent* source) {
    if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
        source = picture->getGraphic();
    }
    if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) {
        transparent_ = graphic->transparent_;
        setImage(graphic->getImage());
    } else if (source) {
        TPersistent::Assign(source);
    } else {
        setImage({});
    }
}

void TGraphic::SetSize(int width, int height) {
    const TPoint size{std::max(width, 0), std::max(height, 0)};
    QImage resized(size.X, size.Y, kFormat);
    // A side of 0 also gives a null image, which is allowed, and size_ still remembers the other
    // side. On an empty graphic setWidth(10) stores 10 by 0, and setHeight(5) then makes 10 by 5.
    if (!resized.isNull()) {
        resized.fill(Qt::white);
        QPainter painter(&resized);
        // Source mode copies the old pixels with their alpha; the default mode would blend clear
        // ones with the white below.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, *image_);
    } else if (size.X > 0 && size.Y > 0) {
        throw EInvalidGraphic(u"The picture is too large");
    }
    *image_ = resized;
    size_ = size;
    Changed();
}

void TGraphic::setTransparent(bool transparent) {
    transparent_ = transparent;
    Changed();
}

void TGraphic::setImage(const QImage& image) {
    *image_ = image.convertToFormat(kFormat);
    size_ = {image_->width(), image_->height()};
    Changed();
}

AnsiString TGraphic::Decode(std::string_view bytes) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), std::ssize(bytes));
    QBuffer buffer(&data);
    QImageReader reader(&buffer);
    // Icon files have no mark by which Qt could tell them.
    if (!reader.canRead()) {
        // Setting the device again discards the handler of the failed attempt, so that the named
        // format gets a new one.
        reader.setDevice(&buffer);
        reader.setFormat(format_.c_str());
    }
    const QByteArray format = reader.format();
    const QImage image = reader.read();
    if (image.isNull()) {
        throw EInvalidGraphic(u"The picture is not valid");
    }
    setImage(image);
    return format.constData();
}

void TGraphic::LoadFromStream(TStream* stream) {
    Decode(stream->ReadRest().view());
}

void TGraphic::SaveToStream(TStream* stream) const {
    QBuffer buffer;
    // An empty picture fails here too, as Qt saves no null image. Encoding into memory first means
    // that such a failure leaves the stream unwritten.
    if (!buffer.open(QIODevice::WriteOnly) || !image_->save(&buffer, format_.c_str())) {
        throw EInvalidGraphic(u"The picture cannot be written as " + UnicodeString(format_));
    }
    stream->WriteBuffer(buffer.data().constData(), static_cast<int>(buffer.size()));
}

void TGraphic::LoadFromFile(const UnicodeString& fileName) {
    TFileStream file(fileName, fmOpenRead | fmShareDenyNone);
    LoadFromStream(&file);
}

void TGraphic::SaveToFile(const UnicodeString& fileName) const {
    // Encoded first, so that a picture that cannot be written does not cost the file that is there.
    TMemoryStream bytes;
    SaveToStream(&bytes);
    TFileStream(fileName, fmCreate).CopyFrom(&bytes, 0);
}

void TGraphic::Changed() {
    if (onChange_) {
        onChange_(this);
    }
}

TBitmap::TBitmap() : TGraphic("bmp") {
    // The canvas points back at its own bitmap, so a bitmap must not be copied member by member;
    // Clone builds a new one and assigns the pixels.
    canvas_.bitmap_ = this;
}

void TBitmap::LoadFromResourceName(HINSTANCE module, const UnicodeString& name) {
    Decode(RequireResource(module, name, RT_BITMAP));
}

void TBitmap::Mask(TColor transparentColor) {
    const QRgb transparent = platform::ToQt(transparentColor).rgb();
    QImage mask = getImage();
    for (QRgb& pixel : PixelsOf(mask)) {
        // The wanted colour is opaque, so a half clear pixel of that colour turns black, while a
        // wholly clear pixel turns white whatever its colour.
        pixel = pixel == transparent || qAlpha(pixel) == 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    setImage(mask);
}

void TWICImage::LoadFromStream(TStream* stream) {
    format_ = Decode(stream->ReadRest().view());
}

TWICImageFormat TWICImage::getImageFormat() const {
    constexpr std::pair<const char*, TWICImageFormat> kFormats[] = {
        {"bmp", wifBmp}, {"png", wifPng},   {"jpeg", wifJpeg}, {"jpg", wifJpeg},
        {"gif", wifGif}, {"tiff", wifTiff}, {"tif", wifTiff},
    };
    for (const auto& [name, format] : kFormats) {
        if (format_ == name) {
            return format;
        }
    }
    return wifOther;
}

HICON TIcon::getHandle() const {
    if (getEmpty()) {
        return nullptr;
    }
    QImage image = getImage();
    const std::span<QRgb> pixels = PixelsOf(image);
    return std::make_shared<const TIconImage>(TIconImage{getWidth(), getHeight(), {pixels.begin(), pixels.end()}});
}

void TIcon::setHandle(const HICON& icon) {
    if (!icon) {
        setImage({});
        return;
    }
    // The QImage only borrows the icon's pixels, and setImage would go on sharing them, as the
    // format already matches. The deep copy lets the icon be freed afterwards.
    setImage(QImage(reinterpret_cast<const uchar*>(icon->Pixels.data()), icon->Width, icon->Height, kFormat).copy());
}

void TIcon::LoadFromResourceName(HINSTANCE module, const UnicodeString& name) {
    Decode(RequireResource(module, name, RT_ICON));
}

void TPicture::Assign(const TPersistent* source) {
    if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
        source = picture->getGraphic();
    }
    if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) {
        // Cloned before the old graphic is let go, so assigning a picture to itself works.
        Hold(graphic->Clone());
    } else if (source) {
        TPersistent::Assign(source);
    } else {
        Hold(nullptr);
    }
}

void TPicture::LoadFromFile(const UnicodeString& fileName) {
    auto bitmap = std::make_unique<TBitmap>();
    bitmap->LoadFromFile(fileName);
    Hold(std::move(bitmap));
}

template <class T>
T* TPicture::Force() {
    // A graphic that already has the class is returned as it is. Otherwise the converted one
    // replaces it, and pointers got earlier from getGraphic are dead.
    if (!dynamic_cast<T*>(graphic_.get())) {
        auto converted = std::make_unique<T>();
        converted->Assign(graphic_.get());
        Hold(std::move(converted));
    }
    return static_cast<T*>(graphic_.get());
}

TBitmap* TPicture::getBitmap() {
    return Force<TBitmap>();
}

TIcon* TPicture::getIcon() {
    return Force<TIcon>();
}

void TPicture::Hold(std::unique_ptr<TGraphic> graphic) {
    graphic_ = std::move(graphic);
    if (graphic_) {
        graphic_->setOnChange(Bind<&TPicture::GraphicChanged>(this));
    }
    GraphicChanged(nullptr);
}

void TPicture::GraphicChanged(TObject*) {
    if (onChange_) {
        onChange_(this);
    }
}
