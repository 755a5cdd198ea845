// Fonts, brushes, pens and the canvas.

#include <cmath>

#include <QApplication>
#include <QStyle>
#include <QStyleOption>

#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/private/Runtime.h"

using platform::ToQt;

DEFINE_CLASS(TFont, TPersistent, PROPERTY(Color), PROPERTY(Height), PROPERTY(Name), PROPERTY(Size), PROPERTY(Style))
DEFINE_CLASS(TBrush, TPersistent, PROPERTY(Color), PROPERTY(Style))
DEFINE_CLASS(TPen, TPersistent, PROPERTY(Color), PROPERTY(Mode), PROPERTY(Width))

namespace {

// A font of 12 points is 16 pixels high.
constexpr double kPixelsPerPoint = 96.0 / 72;
constexpr double kLineHeightPerPixel = 1.15;
constexpr int kSmallestFittedFont = 8;

constexpr const char16_t* kSymbolFont = u"Symbol";
/// Left to the system, these would be drawn in a much wider font, and captions would not fit.
constexpr const char16_t* kNarrowFonts[] = {u"Tahoma", u"Segoe UI", u"MS Sans Serif", u"Arial", kSymbolFont};

/// The symbol font has Greek letters in the places of the Latin ones.
QString Glyphs(const TFont& font, UnicodeString text) {
    // The text is a copy, so the caller's string keeps its Latin letters. Measuring and drawing
    // both go through here and must agree on the glyphs.
    if (SameText(font.getName(), kSymbolFont)) {
        for (char16_t& character : text) {
            if (character >= u'A' && character <= u'Z') {
                // Both tables hold 26 letters of one UTF-16 unit each, in the order of the Latin
                // keys: D, at index 3, gives Δ, and m, at index 12, gives μ. Other characters stay
                // as they are.
                character = u"ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ"[character - u'A'];
            } else if (character >= u'a' && character <= u'z') {
                character = u"αβχδεφγηιϕκλμνοπθρστυϖωξψζ"[character - u'a'];
            }
        }
    }
    return ToQt(text);
}

}  // namespace

QFont platform::ToQt(const TFont* font) {
    EnsureQt();
    const bool narrow =
        std::ranges::any_of(kNarrowFonts, [&](const char16_t* name) { return SameText(font->getName(), name); });
    const int height = font->getHeight();
    QFont result(narrow ? QStringLiteral("Liberation Sans") : ToQt(font->getName()));
    // A negative height is that of the letters, a positive one that of the whole line: -13 gives
    // 13 pixels, 24 gives 24 / 1.15, cut to 20. Height 0 becomes 1, as Qt refuses a pixel size of
    // 0.
    result.setPixelSize(std::max(1, height < 0 ? -height : static_cast<int>(height / kLineHeightPerPixel)));
    result.setBold(font->getStyle().Contains(fsBold));
    result.setItalic(font->getStyle().Contains(fsItalic));
    result.setUnderline(font->getStyle().Contains(fsUnderline));
    result.setStrikeOut(font->getStyle().Contains(fsStrikeOut));
    return result;
}

QFont platform::FittingFont(QFont font, const QString& text, QSize space, int flags) {
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        // The space is passed in so that flags with word wrap break the lines at its width.
        const QRect needed = metrics.boundingRect(QRect({}, space), flags, text);
        // The last line may lose the room below its letters.
        return needed.width() <= space.width() && needed.height() - metrics.descent() <= space.height();
    };
    // A font of 16 pixels may shrink to 12, one of 10 only to 8, and one already below 8 is left
    // alone. Text that does not fit even then is returned at the smallest size, so callers must
    // expect it to be cut off.
    const int smallest = std::max(kSmallestFittedFont, font.pixelSize() * 3 / 4);
    while (font.pixelSize() > smallest && !fits()) {
        font.setPixelSize(font.pixelSize() - 1);
    }
    return font;
}

void TFont::Assign(const TPersistent* source) {
    const auto* font = dynamic_cast<const TFont*>(source);
    // The whole value goes over in one step, so there is one change event at most. The source's
    // change handler is not copied.
    font ? Become(font->value_) : TPersistent::Assign(source);
}

void TFont::setName(const UnicodeString& name) {
    Become({name, value_.height, value_.color, value_.style});
}

void TFont::setHeight(int height) {
    Become({value_.name, height, value_.color, value_.style});
}

int TFont::getSize() const {
    return static_cast<int>(std::lround(-value_.height / kPixelsPerPoint));
}

void TFont::setSize(int size) {
    // Several heights round to one size, so setting the size that was read must not move the height.
    if (size != getSize()) {
        // Size 8 gives -10.67, rounded to -11, which getSize reads back as 8.25 and so as 8. The
        // sign makes it a height of letters, not of lines.
        setHeight(static_cast<int>(std::lround(-size * kPixelsPerPoint)));
    }
}

void TFont::setColor(TColor color) {
    Become({value_.name, value_.height, color, value_.style});
}

void TFont::setStyle(TFontStyles style) {
    Become({value_.name, value_.height, value_.color, style});
}

void TFont::Become(const Value& value) {
    // Setting what is already there fires nothing. The new value is stored before the event, so
    // the handler reads it.
    if (value != value_) {
        value_ = value;
        if (onChange_) {
            onChange_(this);
        }
    }
}

void TBrush::setColor(TColor color) {
    color_ = color;
    // FillRect paints only with a solid brush, so a colour switches filling on again. A style
    // other than solid must therefore be set after the colour.
    style_ = bsSolid;
}

// Draws with the painter if there is one, else straight onto the bitmap's image. Without either,
// or with an empty bitmap, drawing does nothing. Save and restore keep an operation's pen, font
// and clip from reaching the next one.
template <class Operation>
void TCanvas::Paint(Operation operation) {
    if (painter_) {
        painter_->save();
        operation(*painter_);
        painter_->restore();
    } else if (bitmap_ && !bitmap_->getEmpty()) {
        QPainter painter(bitmap_->image_.get());
        operation(painter);
        // The painter must let go of the image before Changed tells others, who may read or
        // replace it.
        painter.end();
        bitmap_->Changed();
    }
}

int TCanvas::TextWidth(const UnicodeString& text) const {
    return QFontMetrics(ToQt(&font_)).horizontalAdvance(Glyphs(font_, text));
}

// This is the height of one line, whatever the text holds, and TextOut fills and clips to it.
int TCanvas::TextHeight(const UnicodeString&) const {
    return QFontMetrics(ToQt(&font_)).height();
}

void TCanvas::TextOut(int x, int y, const UnicodeString& text) {
    TextRect(Bounds(x, y, TextWidth(text), TextHeight(text)), x, y, text);
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const UnicodeString& text) {
    FillRect(rect);
    const QFont font = ToQt(&font_);
    Paint([&](QPainter& painter) {
        // Intersecting keeps a clip that the painter already has; replacing it would let text
        // spill outside.
        painter.setClipRect(ToQt(rect), Qt::IntersectClip);
        painter.setFont(font);
        painter.setPen(ToQt(font_.getColor()));
        // Qt places text by its baseline, but y is the top: with y = 10 and an ascent of 12 the
        // baseline is at 22.
        painter.drawText(x, y + painter.fontMetrics().ascent(), Glyphs(font_, text));
    });
}

void TCanvas::FillRect(const TRect& rect) {
    if (brush_.getStyle() == bsSolid) {
        Paint([&](QPainter& painter) { painter.fillRect(ToQt(rect), ToQt(brush_.getColor())); });
    }
}

void TCanvas::Rectangle(const TRect& rect) {
    FillRect(rect);
    Paint([&](QPainter& painter) {
        // Drawing the same outline twice in this mode brings the old pixels back, which suits a
        // rubber band. A solid brush's fill above is not undone by it.
        if (pen_.getMode() == pmNotXor) {
            painter.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        }
        painter.setPen(QPen(ToQt(pen_.getColor()), pen_.getWidth()));
        // Qt's outline reaches one pixel past the width: for a rectangle 10 wide from 0, the
        // adjusted one ends at column 9.
        painter.drawRect(ToQt(rect).adjusted(0, 0, -1, -1));
    });
}

void TCanvas::DrawFocusRect(const TRect& rect) {
    Paint([&](QPainter& painter) {
        // Width 0 means a line of one pixel at any scale of the painter.
        painter.setPen(QPen(ToQt(clWindowText), 0, Qt::DotLine));
        painter.drawRect(ToQt(rect).adjusted(0, 0, -1, -1));
    });
}

void TCanvas::DrawCheckBox(const TRect& rect, bool checked) {
    platform::EnsureQt();
    const QStyle* style = QApplication::style();
    const int side = style->pixelMetric(QStyle::PM_IndicatorWidth);
    QStyleOptionButton option;
    option.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {side, side}, ToQt(rect));
    option.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    // On a dark ground, an empty box in the dark palette could not be seen.
    option.palette = platform::MakePalette(/*dark=*/false);
    Paint([&](QPainter& painter) { style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter); });
}

void TCanvas::Draw(int x, int y, const TGraphic* graphic) {
    if (graphic) {
        StretchDraw(Bounds(x, y, graphic->getWidth(), graphic->getHeight()), graphic);
    }
}

void TCanvas::StretchDraw(const TRect& rect, const TGraphic* graphic) {
    if (graphic) {
        const QImage image = platform::DrawnImage(graphic);
        Paint([&](QPainter& painter) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(ToQt(rect), image);
        });
    }
}

TColor TCanvas::getPixel(int x, int y) const {
    // Only a canvas with a bitmap can be read; otherwise, and outside the image, the answer is
    // clNone.
    if (!bitmap_ || !bitmap_->getImage().valid(x, y)) {
        return clNone;
    }
    const QRgb pixel = bitmap_->getImage().pixel(x, y);
    return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel));
}
