#include "BTL/system/WIN_Icon.h"

#include "BTL/system/WIN_Error.h"
#include "platform/win/LastError.h"

namespace WIN {

HICON ExtractIconW(const UnicodeString& file, unsigned index) {
    return LoadIconFromFile(file, static_cast<int>(index), kLargeIconSize);
}

HICON ExtractIconA(const AnsiString& file, unsigned index) {
    return ExtractIconW(file, index);
}

unsigned ExtractIconExW(const UnicodeString& file, int index, HICON* large, HICON* small, unsigned count) {
    unsigned made = 0;
    for (const auto& [icons, size] : {std::pair(large, kLargeIconSize), std::pair(small, kSmallIconSize)}) {
        for (unsigned i = 0; icons && i < count; ++i) {
            icons[i] = LoadIconFromFile(file, static_cast<int>(index + i), size);
            made += icons[i] ? 1 : 0;
        }
    }
    return made;
}

HICON ExtractAssociatedIconW(const UnicodeString& path, std::uint16_t& index) {
    if (HICON own = ExtractIconW(path, index)) {
        return own;
    }
    index = 0;
    return LoadAssociatedIcon(path, kLargeIconSize);
}

HICON ExtractSmallIcon(const UnicodeString& file) {
    return LoadIconFromFile(file, 0, kSmallIconSize);
}

void DrawSmalIcon(TBitmap* bitmap, const HICON& icon, TColor background) {
    const auto orSmall = [](int size) { return size == 0 ? kSmallIconSize : size; };
    bitmap->SetSize(orSmall(bitmap->getWidth()), orSmall(bitmap->getHeight()));

    const TRect area = Bounds(0, 0, kSmallIconSize, kSmallIconSize);
    TCanvas* canvas = bitmap->getCanvas();
    canvas->getBrush()->setColor(background);
    canvas->FillRect(area);
    if (icon) {
        TIcon picture;
        picture.setHandle(icon);
        canvas->StretchDraw(area, &picture);
    } else {
        SetLastError(ERROR_INVALID_HANDLE);
        ThrowLastError();
    }

    // The bottom left pixel names the transparent colour. With one that no icon uses, nothing is transparent.
    canvas->getBrush()->setColor(RGB(1, 0, 0));
    canvas->FillRect(Bounds(0, kSmallIconSize - 1, 1, 1));
    canvas->getBrush()->setColor(background);
}

}  // namespace WIN
