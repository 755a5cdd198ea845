/*
 * Supplies a form that lives as long as the test, a way to put controls on it, and a pixel dump
 * for comparing pictures.
 */
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/Forms.h"
#include "tests/support/Testing.h"

namespace test {

class FormTest : public testing::Test {
protected:
    FormTest() { form->SetClientSize(400, 200); }

    template <class T>
    T* Add(const UnicodeString& name, TWinControl* parent = nullptr) {
        // Controls added to the same parent cover each other, since each gets the same bounds;
        // tests reach them by focus or name.
        return form->AddControl<T>(name, parent ? parent : form.get(), Bounds(10, 20, 100, 21));
    }

    std::unique_ptr<TForm> form{platform::Create<TForm>(nullptr)};
};

/// Row by row.
inline std::vector<TColor> PixelsOf(TBitmap& bitmap) {
    std::vector<TColor> pixels;
    for (int y = 0; y < bitmap.getHeight(); ++y) {
        for (int x = 0; x < bitmap.getWidth(); ++x) {
            pixels.push_back(bitmap.getCanvas()->getPixel(x, y));
        }
    }
    return pixels;
}

}  // namespace test
