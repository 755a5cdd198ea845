#include "BTL/controls/BTL_DrawText.h"

#include <algorithm>
#include <vector>

#include "BTL/core/UTL_Assert.h"

namespace BTL {
namespace {

constexpr std::u16string_view kMarkers = u"\\#";
constexpr char16_t kSymbolFont[] = u"Symbol";
constexpr int kTextInsideLine = 227;

constexpr int kLineMargin = 1;
constexpr int kCellMargin = 2;
constexpr int kRightMargin = 3;

template <class Value>
struct Letter {
    char16_t letter;
    Value value;
};

constexpr Letter<TColor> kColors[] = {
    {u'1', clSilver}, {u'2', clGray}, {u'3', clGray},   {u'b', clBlue},   {u'c', clAqua},  {u'g', clGreen},
    {u'k', clBlack},  {u'l', clLime}, {u'm', clPurple}, {u'n', clNavy},   {u'o', clOlive}, {u'p', clFuchsia},
    {u'r', clRed},    {u't', clTeal}, {u'w', clWhite},  {u'y', clYellow},
};
constexpr Letter<TFontStyle> kStyles[] = {{u'b', fsBold}, {u'i', fsItalic}, {u'u', fsUnderline}, {u's', fsStrikeOut}};

template <class Value, std::size_t N>
const Value* FindLetter(const Letter<Value> (&table)[N], char16_t letter) {
    const auto* found = std::ranges::find(table, letter, &Letter<Value>::letter);
    return found == std::end(table) ? nullptr : &found->value;
}

/// One step of drawing.
class AOutlet {
public:
    virtual ~AOutlet() = default;

    virtual int Width(TCanvas* /*canvas*/) const { return 0; }
    virtual int Height(TCanvas* /*canvas*/) const { return 0; }
    virtual void Draw(TCanvas* canvas, int x, int y) const = 0;
    virtual void DrawInCell(TCanvas* canvas, int x, int y) const { Draw(canvas, x, y); }
    virtual void AppendPlainText(UnicodeString& /*text*/) const {}
};

class CTextOutlet : public AOutlet {
public:
    CTextOutlet(UnicodeString text, const TRect& clip) : text_(std::move(text)), clip_(clip) {}

    int Width(TCanvas* canvas) const override { return canvas->TextWidth(text_); }
    int Height(TCanvas* canvas) const override { return canvas->TextHeight(text_); }
    void Draw(TCanvas* canvas, int x, int y) const override { canvas->TextOut(x, y, text_); }
    void DrawInCell(TCanvas* canvas, int x, int y) const override {
        // TextRect fills its rectangle, which must spare the earlier steps and stay inside the cell.
        TRect rest = clip_;
        rest.Left = std::max(rest.Left, x);
        if (rest.Width() > 0) {
            canvas->TextRect(rest, x, y, text_);
        }
    }
    void AppendPlainText(UnicodeString& text) const override { text += text_; }

private:
    UnicodeString text_;
    TRect clip_;
};

class CFontOutlet : public AOutlet {
public:
    explicit CFontOutlet(UnicodeString name) : name_(std::move(name)) {}
    void Draw(TCanvas* canvas, int, int) const override { canvas->getFont()->setName(name_); }

private:
    UnicodeString name_;
};

class CStyleOutlet : public AOutlet {
public:
    CStyleOutlet(bool absolute, TFontStyles style) : absolute_(absolute), style_(style) {}
    void Draw(TCanvas* canvas, int, int) const override {
        TFont* font = canvas->getFont();
        font->setStyle(absolute_ ? style_ : font->getStyle() + style_);
    }

private:
    bool absolute_;
    TFontStyles style_;
};

class CColorOutlet : public AOutlet {
public:
    explicit CColorOutlet(TColor color) : color_(color) {}
    void Draw(TCanvas* canvas, int, int) const override { canvas->getFont()->setColor(color_); }

private:
    TColor color_;
};

/// The steps of one text.
class COutletList {
public:
    using Operation = void (AOutlet::*)(TCanvas*, int, int) const;

    COutletList(const UnicodeString& text, TCanvas* canvas, const TRect& clip) : canvas_(canvas), clip_(clip) {
        for (View rest = text.view(); !rest.empty();) {
            const std::size_t plain = std::min(rest.find_first_of(kMarkers), rest.size());
            rest.remove_prefix(plain > 0 ? AddText(rest, plain) : AddCode(rest));
        }
    }

    int Width() const {
        int width = 0;
        for (const auto& outlet : outlets_) {
            width += outlet->Width(canvas_);
        }
        return width;
    }

    int Height() const {
        int height = 0;
        for (const auto& outlet : outlets_) {
            height = std::max(height, outlet->Height(canvas_));
        }
        return height;
    }

    UnicodeString PlainText() const {
        UnicodeString text;
        for (const auto& outlet : outlets_) {
            outlet->AppendPlainText(text);
        }
        return text;
    }

    void Draw(Operation operation, const TRect& area, int y, TAlignment alignment, bool transparent) const {
        const int spare = area.Width() - Width();
        int x = area.Left + (alignment == taRightJustify ? spare : alignment == taCenter ? spare / 2 : 0);
        if (!transparent) {
            canvas_->FillRect(area);
        }
        for (const auto& outlet : outlets_) {
            (*outlet.*operation)(canvas_, x, y);
            x += outlet->Width(canvas_);
        }
    }

private:
    using View = std::u16string_view;

    template <class Outlet, class... Arguments>
    void Add(const Arguments&... arguments) {
        outlets_.push_back(std::make_unique<Outlet>(arguments...));
    }

    // These read from the start of `text`, and return the number of characters that they have taken.

    std::size_t AddText(View text, std::size_t count) {
        if (UTL::Verify(count <= text.size(), "BTL_DrawText", kTextInsideLine)) {
            Add<CTextOutlet>(UnicodeString(text.substr(0, count)), clip_);
        }
        return std::min(count, text.size());
    }

    std::size_t AddSymbols(View text, std::size_t count) {
        Add<CFontOutlet>(kSymbolFont);
        const std::size_t taken = AddText(text, std::min(count, text.size()));
        Add<CFontOutlet>(canvas_->getFont()->getName());
        return taken;
    }

    /// A code that the end of the text cuts short loses its marker only.
    std::size_t AddCode(View text) {
        if (text.size() < 2) {
            return 1;
        }
        if (text[0] == u'\\') {
            return 1 + AddSymbols(text.substr(1), 1);
        }
        if (text[1] == u'#') {
            return 1 + AddText(text.substr(1), 1);
        }
        if (text[1] == u'r') {
            AddReset();
            return 2;
        }
        if (text.size() < 3) {
            return 1;
        }

        const char16_t argument = text[2];
        if (text[1] == u'Y') {
            return 2 + AddSymbols(text.substr(2), 1);
        }
        if (text[1] == u'y' && argument >= u'1' && argument <= u'9') {
            return 3 + AddSymbols(text.substr(3), argument - u'0');
        }
        if (text[1] == u'c') {
            AddColor(argument);
        } else if (text[1] == u's') {
            AddStyle(argument);
        }
        return 3;
    }

    void AddReset() {
        const TFont* font = canvas_->getFont();
        Add<CFontOutlet>(font->getName());
        Add<CColorOutlet>(font->getColor());
        Add<CStyleOutlet>(true, font->getStyle());
    }

    void AddColor(char16_t letter) {
        if (const TColor* color = FindLetter(kColors, letter)) {
            Add<CColorOutlet>(*color);
        }
    }

    void AddStyle(char16_t letter) {
        const TFontStyle* style = FindLetter(kStyles, letter);
        Add<CStyleOutlet>(!style, style ? TFontStyles{*style} : TFontStyles());
    }

    std::vector<std::unique_ptr<AOutlet>> outlets_;
    TCanvas* canvas_;
    TRect clip_;
};

TRect WithMargin(const TRect& rect, int margin) {
    return {rect.Left + margin, rect.Top + margin, rect.Right - kRightMargin, rect.Bottom};
}

}  // namespace

void DrawTextW(TCanvas* canvas, const TRect& rect, const UnicodeString& text, TAlignment alignment, bool transparent) {
    const COutletList outlets(text, canvas, rect);
    outlets.Draw(&AOutlet::Draw, rect, rect.Top + (rect.Height() - outlets.Height()) / 2, alignment, transparent);
}

void DrawLineText(TCanvas* canvas, const TRect& rect, const UnicodeString& text, TAlignment alignment,
                  bool transparent) {
    const TRect area = WithMargin(rect, kLineMargin);
    COutletList(text, canvas, rect).Draw(&AOutlet::Draw, area, area.Top, alignment, transparent);
}

void DrawCellText(TCanvas* canvas, const TRect& rect, const UnicodeString& text, TAlignment alignment,
                  bool transparent) {
    const TRect area = WithMargin(rect, kCellMargin);
    COutletList(text, canvas, rect).Draw(&AOutlet::DrawInCell, area, area.Top, alignment, transparent);
}

bool StrHasAttributes(const UnicodeString& text) {
    return text.view().find_first_of(kMarkers) != std::u16string_view::npos;
}

UnicodeString GetPlainText(const UnicodeString& text) {
    TCanvas canvas;
    return COutletList(text, &canvas, {}).PlainText();
}

}  // namespace BTL
