/*
 * Checks the saving, loading, recognising, fitting and tiling of pictures in seven formats. A
 * painted sample is saved under a name whose extension selects the format, read back as bytes and
 * loaded from a buffer, where only the content can tell the type. Further tests feed in damaged,
 * cut off or wrongly named data and expect an exception or an unchanged picture. Each test has its
 * own sample and temporary folder.
 */
#include "BTL/forms/BTL_GU_ConvertGraphic.h"
#include "BTL/forms/BTL_GU_Utilities.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/ImageList.h"
#include "tests/support/Assertions.h"
#include "tests/support/Folders.h"
#include "tests/support/Pictures.h"

using namespace BTL;
using namespace std::string_literals;
using test::Numbers;

namespace {

class Graphics : public testing::Test {
protected:
    Graphics() { test::PaintSample(sample, 64, 48); }

    static std::unique_ptr<TGraphic> Load(const std::string& bytes) {
        return LoadGraphicFromBuffer(TBytes(bytes.begin(), bytes.end()));
    }

    /// By the strongest part of each colour, as a JPEG is not exact.
    static bool ShowsSample(const TGraphic& graphic) {
        TBitmap bitmap;
        ConvertGraphic2Bitmap(&graphic, &bitmap);
        const auto strong = [&](int x, int y) {
            // The mask keeps the top bit of each colour, so a red of 250 and one of 255 both count
            // as 128, which is clMaroon. Points are taken at quarters of the size, so they also
            // fit a picture that was scaled.
            return bitmap.getCanvas()->getPixel(bitmap.getWidth() * x / 4, bitmap.getHeight() * y / 4) & clGray;
        };
        return strong(1, 1) == clMaroon && strong(1, 3) == clNavy && strong(3, 1) == clNavy;
    }

    std::string Saved(const std::string& name) {
        SaveGraphic(&sample, folder.Path(name));
        return folder.Read(name);
    }

    test::TempFolder folder;
    TBitmap sample;
};

TEST_F(Graphics, EachTypeIsSavedAsEachOther) {
    constexpr EGraphicType kTypes[] = {kGT_Bmp, kGT_Jpeg, kGT_Emf, kGT_Wmf, kGT_Ico, kGT_Png, kGT_Tiff};
    for (const EGraphicType from : kTypes) {
        const auto source = Load(Saved("source." + ToUtf8(GraphicExtension(from))));
        for (const EGraphicType to : kTypes) {
            // The name carries both extensions, as in "jpg.PNG". The last one decides, in upper
            // case to show that case does not matter.
            const std::string name = ToUtf8(GraphicExtension(from) + u"." + GraphicExtension(to).UpperCase());
            SCOPED_TRACE(name);
            SaveGraphic(source.get(), folder.Path(name));
            const auto saved = Load(folder.Read(name));
            ASSERT_EQ(GetGraphicType(saved.get()), to);
            // An icon is 32 by 32, and a picture that was once an icon keeps that size in other
            // formats.
            const bool iconSized = from == kGT_Ico || to == kGT_Ico;
            EXPECT_EQ(std::pair(saved->getWidth(), saved->getHeight()),
                      iconSized ? std::pair(32, 32) : std::pair(64, 48));
            EXPECT_TRUE(ShowsSample(*saved));
        }
    }
}

TEST_F(Graphics, AGifIsSavedAsARealJpeg) {
    TWICImage gif;
    // The suffix s keeps the zero bytes, at which a plain literal would end.
    gif.LoadFromFile(folder.Write("in.gif", "GIF89a\1\0\1\0\x80\0\0\xFF\0\0\0\0\0,\0\0\0\0\1\0\1\0\0\2\2D\1\0;"s));
    SaveGraphic(&gif, folder.Path("x.gif"));
    // GIF cannot be written, so the file becomes a JPEG and its name says so. FF D8 is how each
    // JPEG begins.
    EXPECT_THAT(folder.Read("x.gif.jpg"), testing::StartsWith("\xFF\xD8"));
    EXPECT_THROW(SaveGraphic(nullptr, folder.Path("x.bmp")), Exception);
}

TEST_F(Graphics, TheTypeIsToldByAHeaderWithSomethingBehindIt) {
    // The placeable header has 22 bytes, so this is the header and one byte behind it.
    const std::string placeable = Saved("a.wmf").substr(0, 23);
    std::string badChecksum = placeable;
    // Byte 10 lies in the bounding box, which the checksum covers, so the stored sum no longer
    // matches.
    ++badChecksum[10];
    // A bare signature is not enough; one more byte makes it count. The icon header needs type 1,
    // as type 2 is a cursor.
    const std::pair<std::string, EGraphicType> cases[] = {
        {"BM", kGT_None},         {"BM.", kGT_Bmp},      {"\x89PNG", kGT_None},
        {"\x89PNG.", kGT_Png},    {"MM\0*."s, kGT_Tiff}, {"..\1\0..."s, kGT_Ico},
        {"..\2\0..."s, kGT_None}, {placeable, kGT_Wmf},  {placeable.substr(0, 22), kGT_None},
        {badChecksum, kGT_None},
    };
    for (const auto& [bytes, type] : cases) {
        TMemoryStream stream(AnsiString("before" + bytes));
        // The stream is read from its current position, here behind "before", and must be left
        // there.
        stream.setPosition(6);
        EXPECT_EQ(GetGraphicType(&stream), type) << testing::PrintToString(bytes);
        EXPECT_EQ(stream.getPosition(), 6);
    }
}

TEST_F(Graphics, ADrawingIsKeptByteForByteAndNeverConvertedToABlank) {
    std::string enhanced = Saved("a.emf");
    // Six numbers of four bytes make the record's size of 24. It goes right behind the header,
    // ahead of the bitmap.
    enhanced.insert(TMetafile::kEnhancedHeaderSize, Numbers({/*ellipse*/ 42, 24, 0, 0, 9, 9}));
    std::string placeable = Saved("a.wmf");
    // The last 6 bytes are the closing record, so the new one goes before them. Its size is
    // counted in 16-bit words, 7 in all.
    placeable.insert(placeable.size() - 6, Numbers<std::int16_t>({7, 0, /*ellipse*/ 0x0418, 9, 9, 0, 0}));

    for (const auto& [bytes, copy, other] :
         {std::tuple(enhanced, "b.emf", "c.wmf"), std::tuple(placeable, "b.wmf", "c.emf")}) {
        TPicture picture;
        picture.Assign(Load(bytes).get());
        SaveGraphic(picture.getGraphic(), folder.Path(copy));
        // Saving in its own format copies the drawing unchanged, including the added record.
        EXPECT_EQ(folder.Read(copy), bytes);
        for (const char* name : {other, "c.png"}) {
            // Any other format would need the drawing to be rendered. That is refused, and no file
            // may be left behind.
            EXPECT_THROW(SaveGraphic(picture.getGraphic(), folder.Path(name)), EInvalidGraphic);
            EXPECT_FALSE(folder.Exists(name));
        }
    }
}

TEST_F(Graphics, ADamagedMetafileRaisesOrLoads) {
    // A tiny picture keeps the files short, as they are loaded three times for each of their
    // bytes.
    sample.SetSize(2, 2);
    for (const std::string& good : {Saved("a.emf"), Saved("a.wmf")}) {
        for (std::size_t at = 0; at < good.size(); ++at) {
            for (const char byte : {'\0', '\x7F', '\xFF'}) {
                TMemoryStream stream(AnsiString(std::string(good).replace(at, 1, 1, byte)));
                // Both outcomes are fine, loading or EInvalidGraphic; any other exception fails
                // the test.
                try {
                    TMetafile().LoadFromStream(&stream);
                } catch (const EInvalidGraphic&) {
                }
            }
        }
        EXPECT_THROW(Load(good.substr(0, good.size() - 24)), EInvalidGraphic);
    }
}

TEST_F(Graphics, AFileThatDoesNotLoadLeavesThePictureAlone) {
    TPicture picture;
    const std::string png = Saved("good.png");
    LoadBitmapW(&picture, folder.Path("good.png"));
    EXPECT_EQ(GetGraphicType(picture.getGraphic()), kGT_Bmp);

    EXPECT_THROW(LoadBitmapW(&picture, folder.Write("cut.png", png.substr(0, png.size() / 2))), EInvalidGraphic);
    // This loader goes by the extension, so PNG data under a metafile name is an error.
    EXPECT_THROW(LoadBitmapW(&picture, folder.Write("mislabelled.emf", png)), EInvalidGraphic);
    EXPECT_THROW(LoadBitmapW(&picture, folder.Path("missing.bmp")), EFOpenError);
    EXPECT_EQ(test::FailedChecks([&] { LoadBitmapW(&picture, folder.Write("a.xyz", png)); }),
              "BTL_GU_ConvertGraphic:44");
    // After four failures the picture is still the one loaded first.
    EXPECT_TRUE(ShowsSample(*picture.getGraphic()));

    // In contrast to LoadBitmapW, an unknown extension empties the picture here.
    LoadGraphic(&picture, folder.Path("a.xyz"));
    EXPECT_EQ(picture.getGraphic(), nullptr);
}

TEST_F(Graphics, APictureIsFittedAndCentred) {
    TPicture picture;
    picture.Assign(&sample);
    TPanel control(nullptr);
    control.SetClientSize(100, 24);
    TBitmap target;
    target.SetSize(100, 24);
    KeepAspectRatioDraw(&picture, &control, target.getCanvas(), true);
    // The height limits the scale to 24 / 48, so 64 by 48 becomes 32 by 24. (100 - 32) / 2 = 34 is
    // the first column, and 65 the last.
    for (const auto& [x, color] : {std::pair(33, clWhite), {34, clBlue}, {65, clBlue}, {66, clWhite}}) {
        EXPECT_EQ(target.getCanvas()->getPixel(x, 23), color) << x;
    }
}

TEST_F(Graphics, AStripIsNearlySquare) {
    TImageList images(8, 6);
    TBitmap strip;
    BuildStripImage(&strip, &images);
    EXPECT_TRUE(strip.getEmpty());

    while (images.getCount() < 5) {
        images.Add(&sample, nullptr);
    }
    strip.getCanvas()->getBrush()->setColor(clLime);
    BuildStripImage(&strip, &images);
    // Five images of 8 by 6 take three columns and two rows, so 24 by 12 with one place left over.
    EXPECT_EQ(std::pair(strip.getWidth(), strip.getHeight()), std::pair(24, 12));
    EXPECT_EQ(strip.getCanvas()->getPixel(15, 11), clRed);
    // The sixth place starts at 16, 6 and has no image, so it shows the brush colour set before.
    EXPECT_EQ(strip.getCanvas()->getPixel(16, 6), clLime);
}

}  // namespace
