/*
 * Finds the type of a picture from its class, its file extension or its first bytes, and builds
 * loading and saving on that one value. Loading goes from the type to an empty graphic of the
 * matching class, which then reads the data itself; an unknown type travels on as a null pointer.
 * Saving compares the graphic's type with that of the file name and converts when they differ. The
 * remaining functions fit a picture into a control and tile an image list into one bitmap. Nothing
 * is remembered between calls.
 */
#include "BTL/forms/BTL_GU_Utilities.h"

#include <algorithm>
#include <cmath>

#include "BTL/core/BTL_VARI_Utilities.h"
#include "BTL/forms/BTL_GU_ConvertGraphic.h"
#include "BTL/system/BTL_Ci18n.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/ImageList.h"
#include "platform/win/Resources.h"

using namespace std::string_view_literals;

namespace BTL {
namespace {

/// The first of a type is the one that is written.
constexpr std::pair<EGraphicType, const char16_t*> kExtensions[] = {
    {kGT_Bmp, u"bmp"}, {kGT_Jpeg, u"jpg"}, {kGT_Jpeg, u"jpeg"}, {kGT_Emf, u"emf"},   {kGT_Wmf, u"wmf"},
    {kGT_Ico, u"ico"}, {kGT_Png, u"png"},  {kGT_Tiff, u"tif"},  {kGT_Tiff, u"tiff"},
};

/// A type is told by a header of this size, and only when more bytes follow it.
struct Signature {
    EGraphicType type;
    std::size_t size;
    // Receives exactly size bytes, so a comparison with == covers the whole header.
    bool (*matches)(std::string_view header);
};

// The first match wins. The icon test looks only at bytes 2 and 3, but cannot take a PNG or TIFF,
// which have a letter or '*' in one of them. The TIFF literals need the sv suffix, as a plain
// string would end at its zero byte.
constexpr Signature kSignatures[] = {
    {kGT_Bmp, 2, [](std::string_view header) { return header == "BM"; }},
    {kGT_Jpeg, 2, [](std::string_view header) { return header == "\xFF\xD8"; }},
    {kGT_Emf, TMetafile::kEnhancedHeaderSize, TMetafile::HasEnhancedHeader},
    {kGT_Wmf, TMetafile::kPlaceableHeaderSize, TMetafile::HasPlaceableHeader},
    {kGT_Ico, 6, [](std::string_view header) { return (header[2] == 0 || header[2] == 1) && header[3] == 0; }},
    {kGT_Png, 4, [](std::string_view header) { return header == "\x89PNG"; }},
    {kGT_Tiff, 4, [](std::string_view header) { return header == "II*\0"sv || header == "MM\0*"sv; }},
};

// Reads ahead without moving the stream: the position is put back after success and after an
// exception alike. Near the end of the stream the result is shorter than count.
std::string Peek(TStream& stream, std::size_t count) {
    const std::int64_t position = stream.getPosition();
    std::string bytes(count, '\0');
    try {
        bytes.resize(stream.Read(bytes.data(), static_cast<int>(count)));
    } catch (...) {
        stream.setPosition(position);
        throw;
    }
    stream.setPosition(position);
    return bytes;
}

EGraphicType TypeOfFormat(TWICImageFormat format) {
    switch (format) {
        case wifBmp: return kGT_Bmp;
        case wifPng: return kGT_Png;
        case wifJpeg:
        // There is no type of its own for GIF, so code that must tell it from a real JPEG asks
        // IsGif.
        case wifGif: return kGT_Jpeg;
        case wifTiff: return kGT_Tiff;
        default: return kGT_None;
    }
}

bool IsGif(const TGraphic* graphic) {
    const auto* image = dynamic_cast<const TWICImage*>(graphic);
    return image && image->getImageFormat() == wifGif;
}

}  // namespace

EGraphicType GetGraphicType(const TGraphic* graphic) {
    // Both metafile types share one class, so the flag decides and the class table below cannot
    // list them.
    if (const auto* metafile = dynamic_cast<const TMetafile*>(graphic)) {
        return metafile->getEnhanced() ? kGT_Emf : kGT_Wmf;
    }
    if (const auto* image = dynamic_cast<const TWICImage*>(graphic)) {
        return TypeOfFormat(image->getImageFormat());
    }
    const std::pair<TClass, EGraphicType> classes[] = {
        {TBitmap::Class(), kGT_Bmp},
        {TJPEGImage::Class(), kGT_Jpeg},
        {TIcon::Class(), kGT_Ico},
        {TPngImage::Class(), kGT_Png},
    };
    for (const auto& [graphicClass, type] : classes) {
        // Derived classes count as their base. A null graphic fails both casts above and this
        // test, and ends as kGT_None.
        if (graphic && graphic->InheritsFrom(graphicClass)) {
            return type;
        }
    }
    return kGT_None;
}

EGraphicType GetGraphicType(const UnicodeString& fileName) {
    // The extension comes with its dot and string positions start at 1, so "photo.JPEG" leaves
    // "JPEG", which matches without regard to case.
    const UnicodeString given = ExtractFileExt(fileName).SubString(2);
    for (const auto& [type, extension] : kExtensions) {
        if (SameText(given, extension)) {
            return type;
        }
    }
    return kGT_None;
}

EGraphicType GetGraphicType(TStream* stream) {
    // One byte more than the enhanced header is requested, because a match needs data after the
    // header: a stream of just "BM" gives kGT_None, and one more byte makes it kGT_Bmp.
    const std::string start = stream ? Peek(*stream, TMetafile::kEnhancedHeaderSize + 1) : std::string();
    for (const Signature& signature : kSignatures) {
        if (start.size() > signature.size && signature.matches({start.data(), signature.size})) {
            return signature.type;
        }
    }
    return kGT_None;
}

UnicodeString GraphicExtension(EGraphicType type) {
    // The table order matters here: kGT_Jpeg gives "jpg" and kGT_Tiff gives "tif", as those stand
    // before their longer forms.
    for (const auto& [listed, extension] : kExtensions) {
        if (listed == type) {
            return extension;
        }
    }
    return {};
}

std::unique_ptr<TGraphic> CreateGraphic(EGraphicType type) {
    switch (type) {
        case kGT_Bmp: return std::make_unique<TBitmap>();
        case kGT_Jpeg: return std::make_unique<TJPEGImage>();
        case kGT_Emf:
        case kGT_Wmf: {
            auto metafile = std::make_unique<TMetafile>();
            // The flag keeps the two types apart, since GetGraphicType reads it back.
            metafile->setEnhanced(type == kGT_Emf);
            return metafile;
        }
        case kGT_Ico: return std::make_unique<TIcon>();
        case kGT_Png: return std::make_unique<TPngImage>();
        case kGT_Tiff: return std::make_unique<TWICImage>();
        default: return nullptr;
    }
}

std::unique_ptr<TGraphic> LoadGraphic(TStream* stream) {
    // Finding the type leaves the position alone, so the graphic reads from the same first byte.
    auto graphic = CreateGraphic(GetGraphicType(stream));
    if (graphic) {
        graphic->LoadFromStream(stream);
    }
    return graphic;
}

std::unique_ptr<TGraphic> LoadGraphic(const UnicodeString& fileName) {
    // Only the name decides. The file is not opened for an unknown extension, and its content is
    // not consulted for a known one.
    auto graphic = CreateGraphic(GetGraphicType(fileName));
    if (graphic) {
        graphic->LoadFromFile(fileName);
    }
    return graphic;
}

std::unique_ptr<TGraphic> LoadGraphicFromBuffer(const DynamicArray<unsigned char>& bytes) {
    // Built from a range and not from a C string, so zero bytes inside the picture data do not cut
    // it short.
    TMemoryStream stream(AnsiString(std::string(bytes.begin(), bytes.end())));
    return LoadGraphic(&stream);
}

std::unique_ptr<TGraphic> LoadGraphicFromBuffer(const Variant& value) {
    return LoadGraphicFromBuffer(VarToBytes(value));
}

void LoadGraphic(TPicture* picture, const UnicodeString& fileName) {
    // The loaded graphic is destroyed at the end of this statement.
    picture->Assign(LoadGraphic(fileName).get());
}

void LoadBitmapW(TPicture* picture, const UnicodeString& fileName) {
    const auto graphic = LoadGraphic(fileName);
    TBitmap bitmap;
    // A null graphic is passed on purpose: the conversion's own check reports the unknown
    // extension. Should that check return, the test below keeps the empty bitmap away from the
    // picture.
    ConvertGraphic2Bitmap(graphic.get(), &bitmap);
    if (graphic) {
        picture->Assign(&bitmap);
    }
}

void LoadBitmapFromResource(TPicture* picture, HINSTANCE instance, const UnicodeString& name) {
    // Looked up beforehand because loading a resource that does not exist raises an exception.
    if (FindResource(instance, name, RT_BITMAP)) {
        picture->getBitmap()->LoadFromResourceName(instance, name);
    }
}

void SaveGraphic(const TGraphic* graphic, const UnicodeString& fileName) {
    const EGraphicType type = GetGraphicType(graphic);
    if (type == kGT_None) {
        throw Exception(I18N_Value(kSectionBTL, u"kIDS_Image_InvalidGraphicType"));
    }
    // A JPEG saved as "photo.v2" goes to "photo.v2.jpg". From here on the name has a known
    // extension, so CreateGraphic below cannot give null.
    const UnicodeString name =
        GetGraphicType(fileName) != kGT_None ? fileName : fileName + u'.' + GraphicExtension(type);
    // A GIF reports kGT_Jpeg and would match "a.jpg", yet writing it directly would put GIF data
    // into that file. IsGif sends it through a TJPEGImage instead.
    if (GetGraphicType(name) == type && !IsGif(graphic)) {
        graphic->SaveToFile(name);
        return;
    }
    const auto converted = CreateGraphic(GetGraphicType(name));
    ConvertGraphic2Graphic(graphic, converted.get());
    converted->SaveToFile(name);
}

void GetKeepAspectRatioWidthHeight(const TPicture* picture, const TControl* control, int& width, int& height) {
    constexpr double kFactorWithoutArea = 100;
    double factor = kFactorWithoutArea;
    // Guards the divisions. A picture of 0 x 0 keeps the fixed factor and still comes out as 0 x
    // 0.
    if (picture->getWidth() != 0 && picture->getHeight() != 0) {
        // The smaller ratio lets both sides fit, and small pictures are enlarged too. For 200 x
        // 100 in an area of 300 x 300 the ratios are 1.5 and 3, which gives 300 x 150.
        factor = std::min(static_cast<double>(control->getClientWidth()) / picture->getWidth(),
                          static_cast<double>(control->getClientHeight()) / picture->getHeight());
    }
    width = static_cast<int>(picture->getWidth() * factor);
    height = static_cast<int>(picture->getHeight() * factor);
}

void KeepAspectRatioDraw(const TPicture* picture, const TControl* control, TCanvas* canvas, bool center) {
    int width = 0;
    int height = 0;
    GetKeepAspectRatioWidthHeight(picture, control, width, height);
    // In that example, centring gives left 0 and top (300 - 150) / 2 = 75; otherwise the picture
    // sits in the top left corner.
    const int left = center ? (control->getClientWidth() - width) / 2 : 0;
    const int top = center ? (control->getClientHeight() - height) / 2 : 0;
    canvas->StretchDraw(Bounds(left, top, width, height), picture->getGraphic());
}

void BuildStripImage(TBitmap* bitmap, const TImageList* images) {
    const int count = images->getCount();
    // Seven images have a root of about 2.6, so 3 columns and (7 + 2) / 3 = 3 rows; five need 3
    // columns and 2 rows. For no images columns is 0, and the test for rows avoids dividing by it.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
    bitmap->SetSize(columns * images->getWidth(), rows * images->getHeight());

    TCanvas* canvas = bitmap->getCanvas();
    // Has to precede the drawing, as the background shows through the transparent parts of the
    // images and in cells left over at the end.
    canvas->FillRect(Bounds(0, 0, bitmap->getWidth(), bitmap->getHeight()));
    for (int index = 0; index < count; ++index) {
        // Fills row by row: with 3 columns, index 4 lands in column 1 of row 1, both counted from
        // 0.
        images->Draw(canvas, index % columns * images->getWidth(), index / columns * images->getHeight(), index);
    }
}

}  // namespace BTL
