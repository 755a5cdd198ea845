/*
 * Loads enhanced and placeable metafiles into pixels and writes pixels back in either format.
 * Loading tells the format by its header and walks the records: whole bitmaps are painted into a
 * Rendering, records known to draw nothing are passed over, and everything else marks the result
 * as incomplete. The raw bytes are kept beside the image's cache key, so saving can give them back
 * unchanged while picture and format are still the same. Otherwise Encode builds a new file around
 * a single bitmap, laid out so that the matching Render reads it back at the same size.
 */
#include "platform/vcl/Metafile.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QPainter>

#include "platform/rtl/MetaClass.h"
#include "platform/rtl/Streams.h"
#include "platform/vcl/private/Dib.h"

using platform::NumberAt;
using platform::Slice;

namespace {

// The placeable format is read and written at this density, so a picture 200 pixels wide is stored
// as 200 units and loads as 200 pixels again.
constexpr int kPixelsPerInch = 96;
// Bounds the memory of a rendering: 8192 by 8192 pixels of four bytes are 256 MiB. It also keeps
// the sides within the signed 16-bit fields that wmf::Encode writes.
constexpr int kLongestSide = 8192;
constexpr std::uint32_t kSourceCopy = 0x00CC0020;

/// The pixels of a metafile, and whether they show all of it.
struct Rendering {
    Rendering(double width, double height) {
        // Half a pixel is the least that std::lround still rounds up to 1, so the image cannot get
        // an empty side. Negative sides are refused as well.
        const auto fits = [](double side) { return side >= 0.5 && side <= kLongestSide; };
        if (!fits(width) || !fits(height)) {
            throw EInvalidGraphic(u"The metafile has no usable size");
        }
        image = QImage(std::lround(width), std::lround(height), QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels.
        image.fill(Qt::transparent);
    }

    void Draw(const QRectF& target, const QImage& bitmap, QPoint sourceOrigin, QSize sourceSize) {
        // A bitmap is painted only when it is used whole. A part of one, a size that differs from
        // the decoded bitmap, or an empty or mirrored target leaves the pixels alone and marks the
        // picture as incomplete.
        if (target.isValid() && sourceOrigin.isNull() && sourceSize == bitmap.size()) {
            QPainter(&image).drawImage(target, bitmap);
        } else {
            complete = false;
        }
    }

    QImage image;
    bool complete = true;
};

// Each number is cut to the low bits of Number. A 32-bit value therefore goes into 16-bit fields
// as two entries, the value and the value shifted right by 16: 0x9AC6CDD7 gives 0xCDD7 and then
// 0x9AC6, which is its little-endian order.
template <class Number>
void Append(QByteArray& bytes, std::initializer_list<std::int64_t> numbers) {
    for (const std::int64_t number : numbers) {
        const Number stored = qToLittleEndian(static_cast<Number>(number));
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
}

/// The image on a white ground, as a bitmap header followed by its pixels.
QByteArray EncodeDib(const QImage& image) {
    constexpr int kFileHeaderSize = 14;
    // RGB32 has no palette, so the pixels follow the 40-byte bitmap header directly, as
    // emf::Encode assumes when it splits the result.
    QImage opaque(image.size(), QImage::Format_RGB32);
    QBuffer file;
    // With an empty image `opaque` is null. There is nothing to paint on, and the save below fails
    // and raises the exception.
    if (!opaque.isNull()) {
        opaque.fill(Qt::white);
        QPainter(&opaque).drawImage(0, 0, image);
    }
    if (std::max(image.width(), image.height()) > kLongestSide || !opaque.save(&file, "bmp")) {
        throw EInvalidGraphic(u"The picture cannot be written as a metafile");
    }
    // A metafile record holds the bitmap without the file header that a BMP file has in front.
    return file.data().mid(kFileHeaderSize);
}

namespace emf {

constexpr std::uint32_t kHeader = 1;
constexpr std::uint32_t kEnd = 14;
constexpr std::uint32_t kStretchDibits = 81;
constexpr std::uint32_t kSignature = 0x464D4520;

// Offsets in the header. A frame is measured in hundredths of a millimetre.
constexpr std::size_t kFrameAt = 24;
constexpr std::size_t kSignatureAt = 40;
constexpr std::size_t kDevicePixelsAt = 72;
constexpr std::size_t kDeviceMillimetresAt = 80;

/// They set modes, coordinates and objects, and draw nothing.
constexpr std::uint32_t kQuietRecords[] = {kHeader, 9,  10, 11, 12, 13, 16, 17, 18, 19, 20, 21,
                                           22,      24, 25, 33, 34, 37, 38, 39, 40, 48, 49, 52};

/// The offsets of the fields in a record that draws a bitmap. Its bounds, in device pixels, start at 8.
struct BitmapRecord {
    // The last offset, `dib`, leads to four numbers: offset and length of the bitmap header, then
    // offset and length of the pixels.
    std::uint32_t type;
    std::size_t operation, targetSize, sourceOrigin, sourceSize, dib;
};
// BitBlt does not stretch and stores no source size of its own, so its row names the target size
// at 32 for both.
constexpr BitmapRecord kBitmapRecords[] = {
    {76, 40, 32, 44, 32, 84},   // BitBlt
    {77, 40, 32, 44, 100, 84},  // StretchBlt
    {kStretchDibits, 68, 72, 32, 40, 48},
};

QPoint PointAt(std::string_view bytes, std::size_t offset) {
    return {NumberAt<std::int32_t>(bytes, offset), NumberAt<std::int32_t>(bytes, offset + 4)};
}

void DrawBitmap(Rendering& rendering, QPointF origin, std::string_view record, const BitmapRecord& fields) {
    // Reads a pair of offset and length. The offset counts from the start of the record, not of
    // the file.
    const auto part = [&](std::size_t at) {
        return Slice(record, NumberAt<std::uint32_t>(record, at), NumberAt<std::uint32_t>(record, at + 4));
    };
    const QPoint targetSize = PointAt(record, fields.targetSize);
    // Raster operations other than a plain copy would need the pixels underneath, and a negative
    // size means a mirrored picture. Neither is painted.
    if (NumberAt<std::uint32_t>(record, fields.operation) != kSourceCopy || targetSize.x() <= 0 ||
        targetSize.y() <= 0) {
        rendering.complete = false;
        return;
    }
    // The bounds are already in device pixels, which is why the records that set coordinates can
    // be passed over. Their right and bottom edges are inclusive: 0 to 99 is 100 pixels wide,
    // hence the added 1.
    const QRectF bounds(PointAt(record, 8), QPointF(PointAt(record, 16)) + QPointF(1, 1));
    const QPoint size = PointAt(record, fields.sourceSize);
    rendering.Draw(bounds.translated(-origin), platform::DecodeDib(part(fields.dib), part(fields.dib + 8)),
                   PointAt(record, fields.sourceOrigin), {size.x(), size.y()});
}

Rendering Render(std::string_view bytes) {
    const QPointF pixels = PointAt(bytes, kDevicePixelsAt);
    const QPointF units = QPointF(PointAt(bytes, kDeviceMillimetresAt)) * 100;
    // Turns hundredths of a millimetre into device pixels. With 1920 pixels on 508 mm, a frame
    // side of 2645 gives 2645 * 1920 / 50800 = 99.97, which is rounded to 100. The lower limit of
    // 1 prevents a division by zero.
    const auto corner = [&](std::size_t at) {
        const QPointF point = PointAt(bytes, at);
        return QPointF(point.x() * pixels.x() / std::max(units.x(), 1.0),
                       point.y() * pixels.y() / std::max(units.y(), 1.0));
    };
    const QRectF frame(corner(kFrameAt), corner(kFrameAt + 8));
    Rendering rendering(frame.width(), frame.height());

    // The header is itself the first record, so the walk starts at 0. The type comes first in a
    // record and its size in bytes second.
    for (std::size_t offset = 0; NumberAt<std::uint32_t>(bytes, offset) != kEnd;) {
        const std::string_view record = Slice(bytes, offset, NumberAt<std::uint32_t>(bytes, offset + 4));
        const auto type = NumberAt<std::uint32_t>(record, 0);
        if (const auto* fields = std::ranges::find(kBitmapRecords, type, &BitmapRecord::type);
            fields != std::end(kBitmapRecords)) {
            DrawBitmap(rendering, frame.topLeft(), record, *fields);
        } else if (std::ranges::count(kQuietRecords, type) == 0) {
            // The walk goes on after an unknown record, so the bitmaps behind it are still shown.
            rendering.complete = false;
        }
        offset += record.size();
    }
    return rendering;
}

QByteArray Encode(const QImage& image) {
    constexpr int kVersion = 0x10000;
    constexpr int kDevicePixels = 1920;
    constexpr int kDeviceMillimetres = 508;
    constexpr int kRecordSize = 80;
    constexpr int kInfoSize = 40;
    constexpr int kEndSize = 20;
    // The inverse of `corner` in Render: 100 pixels become 100 * 50800 / 1920 = 2645. The longest
    // side allowed gives 416153600 before the division, which still fits an int.
    const auto frameSide = [](int pixels) { return pixels * kDeviceMillimetres * 100 / kDevicePixels; };
    const QByteArray dib = EncodeDib(image);
    const int width = image.width();
    const int height = image.height();
    const std::int64_t headerSize = TMetafile::kEnhancedHeaderSize;

    QByteArray bytes;
    // The three calls for the header write 40, 32 and 36 bytes, together kEnhancedHeaderSize. This
    // puts the signature at 40 and the device size at 72, where the reading side looks for them.
    Append<std::int32_t>(bytes,
                         {kHeader, headerSize, 0, 0, width - 1, height - 1, 0, 0, frameSide(width), frameSide(height)});
    Append<std::int32_t>(bytes, {kSignature, kVersion, headerSize + kRecordSize + dib.size() + kEndSize, /*records*/ 3,
                                 /*handles*/ 1, 0, 0, 0});
    Append<std::int32_t>(bytes, {kDevicePixels, kDevicePixels, kDeviceMillimetres, kDeviceMillimetres, 0, 0, 0,
                                 kDeviceMillimetres * 1000, kDeviceMillimetres * 1000});
    // This call writes 48 bytes and the next 32, together kRecordSize. A change in the number of
    // fields has to be matched there, because the bitmap offsets are counted from it.
    Append<std::int32_t>(
        bytes, {kStretchDibits, kRecordSize + dib.size(), 0, 0, width - 1, height - 1, 0, 0, 0, 0, width, height});
    Append<std::int32_t>(bytes, {kRecordSize, kInfoSize, kRecordSize + kInfoSize, dib.size() - kInfoSize, 0,
                                 kSourceCopy, width, height});
    bytes += dib;
    // The end record repeats its own size as its last number.
    Append<std::int32_t>(bytes, {kEnd, kEndSize, 0, kEndSize - 4, kEndSize});
    return bytes;
}

}  // namespace emf

namespace wmf {

constexpr std::uint32_t kKey = 0x9AC6CDD7;
constexpr std::size_t kBoxAt = 6;
constexpr std::size_t kUnitsPerInchAt = 14;
constexpr std::size_t kChecksumAt = 20;
constexpr int kHeaderWords = 9;

constexpr std::uint16_t kEnd = 0;
constexpr std::uint16_t kSetWindowOrigin = 0x020B;
constexpr std::uint16_t kSetWindowExtent = 0x020C;
constexpr std::uint16_t kDibStretchBlt = 0x0B41;
constexpr std::uint16_t kStretchDib = 0x0F43;
constexpr std::size_t kFunctionAt = 4;
constexpr std::size_t kParametersAt = 6;

/// They set modes and objects, and draw nothing.
constexpr std::uint16_t kQuietRecords[] = {0x001E, 0x0035, 0x00F7, 0x0102, 0x0103, 0x0104, 0x0107, 0x0127,
                                           0x012D, 0x01F0, 0x0201, 0x0209, 0x0234, 0x02FA, 0x02FC};

// Combines the ten words before the checksum by exclusive or. The header must hold at least those
// 20 bytes.
std::uint16_t Checksum(std::string_view header) {
    std::uint16_t sum = 0;
    for (std::size_t offset = 0; offset < kChecksumAt; offset += 2) {
        sum ^= NumberAt<std::uint16_t>(header, offset);
    }
    return sum;
}

/// Records hold y before x.
QPoint PointAt(std::string_view record, std::size_t offset) {
    return {NumberAt<std::int16_t>(record, offset + 2), NumberAt<std::int16_t>(record, offset)};
}

// Sizes are stored like points, with the height before the width.
QSize SizeAt(std::string_view record, std::size_t offset) {
    const QPoint size = PointAt(record, offset);
    return {size.x(), size.y()};
}

/// From `at` on the record holds the size and the origin of the source, those of the target, and the bitmap.
void DrawBitmap(Rendering& rendering, const QRectF& window, std::string_view record, std::size_t at) {
    if (NumberAt<std::uint32_t>(record, kParametersAt) != kSourceCopy || !window.isValid()) {
        rendering.complete = false;
        return;
    }
    // Moves the target from window coordinates to image pixels. In a window 200 units wide over an
    // image of 100 pixels the factor is 0.5, so x = 50 lands on 25. The check for a valid window
    // above keeps these divisions away from zero.
    const QRectF logical(PointAt(record, at + 12) - window.topLeft(), SizeAt(record, at + 8));
    const double x = rendering.image.width() / window.width();
    const double y = rendering.image.height() / window.height();
    rendering.Draw({logical.x() * x, logical.y() * y, logical.width() * x, logical.height() * y},
                   platform::DecodeDib(record.substr(at + 16)), PointAt(record, at + 4), SizeAt(record, at));
}

Rendering Render(std::string_view bytes) {
    // The box in the placeable header holds x before y, unlike the records, so the swap made by
    // PointAt is undone. It serves as the window until records set another.
    QRectF window(PointAt(bytes, kBoxAt).transposed(), PointAt(bytes, kBoxAt + 4).transposed());
    // With 1440 units to the inch, a box 2880 units wide becomes 2880 * 96 / 1440 = 192 pixels. A
    // stored 0 counts as 1.
    const double scale = double{kPixelsPerInch} / std::max<int>(NumberAt<std::uint16_t>(bytes, kUnitsPerInchAt), 1);
    Rendering rendering(window.width() * scale, window.height() * scale);

    // The first record follows the placeable header of 22 bytes and the plain header of 9 words,
    // so it starts at 40.
    for (std::size_t offset = TMetafile::kPlaceableHeaderSize + 2 * kHeaderWords;;) {
        // Record sizes count 16-bit words. Doubling in 64 bits keeps a huge size from wrapping
        // round to a small one.
        const std::string_view record = Slice(bytes, offset, std::uint64_t{2} * NumberAt<std::uint32_t>(bytes, offset));
        switch (const auto function = NumberAt<std::uint16_t>(record, kFunctionAt)) {
            case kEnd: return rendering;
            case kSetWindowOrigin: window.moveTo(PointAt(record, kParametersAt)); break;
            // A new window changes the scale for the bitmaps that follow; the image keeps the size
            // taken from the box.
            case kSetWindowExtent: window.setSize(SizeAt(record, kParametersAt)); break;
            case kDibStretchBlt: DrawBitmap(rendering, window, record, kParametersAt + 4); break;
            // Here one more word stands between the raster operation and the source size, so the
            // fields start two bytes later than in the case above.
            case kStretchDib: DrawBitmap(rendering, window, record, kParametersAt + 6); break;
            default: rendering.complete &= std::ranges::count(kQuietRecords, function) != 0;
        }
        offset += record.size();
    }
}

QByteArray Encode(const QImage& image) {
    constexpr int kVersion = 0x0300;
    constexpr int kPointRecordWords = 5;
    constexpr int kBitmapRecordWords = 14;
    constexpr int kEndWords = 3;
    const QByteArray dib = EncodeDib(image);
    // The 14 words are everything before the bitmap: size, function, operation, one extra word and
    // eight coordinates. BMP rows are padded to four bytes, so the halving is exact: a bitmap of
    // 64 bytes makes a record of 46 words and a total of 9 + 10 + 46 + 3 = 68.
    const std::int64_t recordWords = kBitmapRecordWords + dib.size() / 2;
    const std::int64_t allWords = kHeaderWords + 2 * kPointRecordWords + recordWords + kEndWords;
    const int width = image.width();
    const int height = image.height();

    QByteArray bytes;
    Append<std::int16_t>(bytes, {kKey, kKey >> 16, 0, 0, 0, width, height, kPixelsPerInch, 0, 0});
    // The checksum covers the 20 bytes just written, so it can only be added after them.
    Append<std::int16_t>(bytes, {Checksum({bytes.constData(), kChecksumAt})});
    // The bitmap record is the longest one in the file, and its length is stored here as the
    // largest record size.
    Append<std::int16_t>(bytes,
                         {1, kHeaderWords, kVersion, allWords, allWords >> 16, 0, recordWords, recordWords >> 16, 0});
    Append<std::int16_t>(bytes, {kPointRecordWords, 0, kSetWindowOrigin, 0, 0});
    Append<std::int16_t>(bytes, {kPointRecordWords, 0, kSetWindowExtent, height, width});
    Append<std::int16_t>(bytes, {recordWords, recordWords >> 16, kStretchDib, kSourceCopy, kSourceCopy >> 16, 0});
    Append<std::int16_t>(bytes, {height, width, 0, 0, height, width, 0, 0});
    bytes += dib;
    Append<std::int16_t>(bytes, {kEndWords, 0, kEnd});
    return bytes;
}

}  // namespace wmf
}  // namespace

DEFINE_CLASS(TMetafile, TGraphic)

bool TMetafile::HasEnhancedHeader(std::string_view bytes) {
    // The length is tested first, so that the signature is read only from a header that is long
    // enough.
    return bytes.size() >= kEnhancedHeaderSize && NumberAt<std::uint32_t>(bytes, 0) == emf::kHeader &&
           NumberAt<std::uint32_t>(bytes, emf::kSignatureAt) == emf::kSignature;
}

bool TMetafile::HasPlaceableHeader(std::string_view bytes) {
    return bytes.size() >= kPlaceableHeaderSize && NumberAt<std::uint32_t>(bytes, 0) == wmf::kKey &&
           NumberAt<std::uint16_t>(bytes, wmf::kChecksumAt) == wmf::Checksum(bytes);
}

// The loaded bytes come along only from another metafile, given directly or inside a TPicture.
// With other sources the record is reset to empty and drawable, so that saving encodes the new
// pixels.
void TMetafile::Assign(const TPersistent* source) {
    const auto* picture = dynamic_cast<const TPicture*>(source);
    const auto* metafile = dynamic_cast<const TMetafile*>(picture ? picture->getGraphic() : source);
    TGraphic::Assign(source);
    loaded_ = metafile ? metafile->loaded_ : Loaded();
}

// Assign leaves the format of the target alone, so a true copy has to take it over separately.
std::unique_ptr<TGraphic> TMetafile::Clone() const {
    auto copy = std::make_unique<TMetafile>();
    copy->Assign(this);
    copy->enhanced_ = enhanced_;
    return copy;
}

// A QImage gets a new cache key when its pixels are changed, while plain copies share the key. A
// differing key therefore means that the bytes no longer describe the picture.
bool TMetafile::HoldsLoadedPicture() const {
    return !loaded_.bytes.IsEmpty() && loaded_.imageKey == getImage().cacheKey();
}

void TMetafile::RequireDrawable() const {
    if (!loaded_.drawable) {
        throw EInvalidGraphic(u"Only the bitmaps of a metafile can be drawn");
    }
}

void TMetafile::LoadFromStream(TStream* stream) {
    AnsiString bytes = stream->ReadRest();
    const bool enhanced = HasEnhancedHeader(bytes.view());
    if (!enhanced && !HasPlaceableHeader(bytes.view())) {
        throw EInvalidGraphic(u"The metafile is not valid");
    }
    // Rendering comes before the first change to a member, so a file that raises an exception here
    // leaves the old picture in place.
    const Rendering rendering = enhanced ? emf::Render(bytes.view()) : wmf::Render(bytes.view());
    enhanced_ = enhanced;
    // The key is taken from the very image that is set next; HoldsLoadedPicture compares against
    // it later.
    loaded_ = {std::move(bytes), rendering.image.cacheKey(), rendering.complete};
    setImage(rendering.image);
}

void TMetafile::SaveToStream(TStream* stream) const {
    // This comes before RequireDrawable, so a metafile with lines or text can still be saved in
    // its own format. Once Enhanced is switched after loading, the bytes no longer match and the
    // pixels have to be encoded.
    if (HoldsLoadedPicture() && HasEnhancedHeader(loaded_.bytes.view()) == enhanced_) {
        stream->WriteBuffer(loaded_.bytes.data(), loaded_.bytes.Length());
        return;
    }
    RequireDrawable();
    const QByteArray bytes = enhanced_ ? emf::Encode(getImage()) : wmf::Encode(getImage());
    stream->WriteBuffer(bytes.constData(), static_cast<int>(bytes.size()));
}
