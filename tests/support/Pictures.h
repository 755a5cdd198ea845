/*
 * Builds picture data in memory: a painted bitmap, and an AVI file put together from nested
 * chunks. Animation makes the inner chunks first, since each chunk's length comes from its
 * finished body.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vcl/Graphics.h"

namespace test {

/// Little-endian numbers of one width.
template <class Number = std::int32_t>
std::string Numbers(std::initializer_list<std::int64_t> numbers) {
    std::string bytes;
    for (const std::int64_t number : numbers) {
        for (std::size_t byte = 0; byte < sizeof(Number); ++byte) {
            // Lowest byte first: 258 becomes 02 01 00 00 at the default width.
            bytes += static_cast<char>(number >> 8 * byte);
        }
    }
    return bytes;
}

/// Blue, with a red top left quarter.
inline void PaintSample(TBitmap& bitmap, int width, int height) {
    bitmap.SetSize(width, height);
    TCanvas* canvas = bitmap.getCanvas();
    canvas->getBrush()->setColor(clBlue);
    canvas->FillRect(Bounds(0, 0, width, height));
    canvas->getBrush()->setColor(clRed);
    canvas->FillRect(Bounds(0, 0, width / 2, height / 2));
}

/// An AVI file of 8 x 4 pixels, with one frame of each colour at 20 frames a second. clNone repeats a frame.
inline std::string Animation(const std::vector<TColor>& colors, int compression = 0) {
    const auto chunk = [](const std::string& tag, const std::string& body) {
        // No pad byte is added, which RIFF wants only after an odd length; a frame has 96 bytes or
        // none.
        return tag + Numbers({std::ssize(body)}) + body;
    };
    std::string frames;
    for (const TColor color : colors) {
        std::string pixels;
        for (int pixel = 0; color != clNone && pixel < 8 * 4; ++pixel) {
            // A TColor keeps red in its lowest byte while the bitmap wants blue first, so clRed
            // gives 00 00 FF.
            pixels += Numbers<std::int8_t>({color >> 16, color >> 8, color});
        }
        frames += chunk("00db", pixels);
    }
    // 24 << 16 | 1 packs two 16-bit fields, one plane and then 24 bits a pixel.
    const std::string format = Numbers({40, 8, 4, 24 << 16 | 1, compression, 0, 0, 0, 0, 0});
    const std::string stream = chunk("strh", "vids" + std::string(52, '\0')) + chunk("strf", format);
    const std::string header =
        chunk("avih", Numbers({50'000}) + std::string(52, '\0')) + chunk("LIST", "strl" + stream);
    return chunk("RIFF", "AVI " + chunk("LIST", "hdrl" + header) + chunk("LIST", "movi" + frames));
}

}  // namespace test
