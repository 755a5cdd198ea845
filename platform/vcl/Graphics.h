#pragma once

#include <memory>

#include "platform/rtl/Event.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Types.h"
#include "platform/win/Icons.h"
#include "platform/win/Module.h"

class QImage;
class QPainter;
class TGraphic;
class TStream;

class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

class EResNotFound : public Exception {
public:
    using Exception::Exception;
};

PUBLISHED_ENUM(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
using TFontStyles = TSet<TFontStyle>;

/// A font that the machine lacks is drawn in one of like widths.
class TFont : public TPersistent {
public:
    DECLARE_CLASS();

    void Assign(const TPersistent* source) override;

    UnicodeString getName() const { return value_.name; }
    void setName(const UnicodeString& name);
    /// In pixels; negative for the height of the characters, positive for that of the line.
    int getHeight() const { return value_.height; }
    void setHeight(int height);
    /// In points, at 96 pixels per inch.
    int getSize() const;
    void setSize(int size);
    TColor getColor() const { return value_.color; }
    void setColor(TColor color);
    TFontStyles getStyle() const { return value_.style; }
    void setStyle(TFontStyles style);

    /// For the font's owner.
    void setOnChange(TNotifyEvent handler) { onChange_ = handler; }

private:
    struct Value {
        UnicodeString name = u"Tahoma";
        int height = -11;
        TColor color = clWindowText;
        TFontStyles style;

        bool operator==(const Value&) const = default;
    };

    void Become(const Value& value);

    Value value_;
    TNotifyEvent onChange_;
};

PUBLISHED_ENUM(TBrushStyle, bsSolid, bsClear);

class TBrush : public TPersistent {
public:
    DECLARE_CLASS();

    TColor getColor() const { return color_; }
    /// Also makes the brush solid.
    void setColor(TColor color);
    TBrushStyle getStyle() const { return style_; }
    void setStyle(TBrushStyle style) { style_ = style; }

private:
    TColor color_ = clWhite;
    TBrushStyle style_ = bsSolid;
};

PUBLISHED_ENUM(TPenMode, pmCopy, pmNotXor);

class TPen : public TPersistent {
public:
    DECLARE_CLASS();

    TColor getColor() const { return color_; }
    void setColor(TColor color) { color_ = color; }
    /// 0 draws as 1.
    int getWidth() const { return width_; }
    void setWidth(int width) { width_ = width; }
    TPenMode getMode() const { return mode_; }
    void setMode(TPenMode mode) { mode_ = mode; }

private:
    TColor color_ = clBlack;
    int width_ = 1;
    TPenMode mode_ = pmCopy;
};

namespace platform {
class PaintScope;
}

/// Draws on a bitmap, or on a control while that is being painted. At other times it only measures.
class TCanvas : public TPersistent {
public:
    TFont* getFont() { return &font_; }
    TBrush* getBrush() { return &brush_; }
    TPen* getPen() { return &pen_; }

    int TextWidth(const UnicodeString& text) const;
    int TextHeight(const UnicodeString& text) const;
    /// One line, on the brush unless that is clear.
    void TextOut(int x, int y, const UnicodeString& text);
    /// Fills the rectangle, unless the brush is clear, and draws the part of the text that lies inside it.
    void TextRect(const TRect& rect, int x, int y, const UnicodeString& text);

    void FillRect(const TRect& rect);
    /// An outline by the pen, filled by the brush.
    void Rectangle(const TRect& rect);
    void DrawFocusRect(const TRect& rect);
    /// The style's check box, in the middle of the rectangle.
    void DrawCheckBox(const TRect& rect, bool checked);
    /// A null graphic draws nothing.
    void Draw(int x, int y, const TGraphic* graphic);
    void StretchDraw(const TRect& rect, const TGraphic* graphic);
    /// Of a bitmap; clNone outside it.
    TColor getPixel(int x, int y) const;

private:
    friend class TBitmap;
    friend class platform::PaintScope;

    template <class Operation>
    void Paint(Operation operation);

    TFont font_;
    TBrush brush_;
    TPen pen_;
    QPainter* painter_ = nullptr;
    TGraphic* bitmap_ = nullptr;
};

/// A picture. Loading raises EInvalidGraphic for bytes that are no picture, and the stream's exceptions.
class TGraphic : public TPersistent {
public:
    DECLARE_CLASS();
    ~TGraphic() override;

    /// Takes the pixels of a graphic of any kind, or of a TPicture. Null empties it.
    void Assign(const TPersistent* source) override;
    /// A copy of the same class.
    virtual std::unique_ptr<TGraphic> Clone() const = 0;

    bool getEmpty() const { return getWidth() == 0 || getHeight() == 0; }
    int getWidth() const { return size_.X; }
    int getHeight() const { return size_.Y; }
    /// Cuts, or fills with white.
    void SetSize(int width, int height);
    void setWidth(int width) { SetSize(width, getHeight()); }
    void setHeight(int height) { SetSize(getWidth(), height); }
    /// Whether the colour of the bottom left pixel is left out in drawing.
    bool getTransparent() const { return transparent_; }
    void setTransparent(bool transparent);

    virtual void LoadFromStream(TStream* stream);
    virtual void SaveToStream(TStream* stream) const;
    void LoadFromFile(const UnicodeString& fileName);
    void SaveToFile(const UnicodeString& fileName) const;

    /// For the graphic's owner.
    void setOnChange(TNotifyEvent handler) { onChange_ = handler; }

    // For the platform's own units.
    const QImage& getImage() const { return *image_; }
    void setImage(const QImage& image);

protected:
    /// `format` is the name under which Qt writes the picture.
    explicit TGraphic(const char* format);

    template <class T>
    std::unique_ptr<TGraphic> CloneAs() const {
        auto copy = std::make_unique<T>();
        copy->Assign(this);
        copy->format_ = format_;
        return copy;
    }
    /// Returns the name of the format that the bytes had.
    AnsiString Decode(std::string_view bytes);
    virtual void Changed();

    AnsiString format_;

private:
    friend class TCanvas;

    std::unique_ptr<QImage> image_;
    TPoint size_;  // An image of no height cannot hold a width.
    bool transparent_ = false;
    TNotifyEvent onChange_;
};

class TBitmap : public TGraphic {
public:
    DECLARE_CLASS();
    TBitmap();
    std::unique_ptr<TGraphic> Clone() const override { return CloneAs<TBitmap>(); }

    TCanvas* getCanvas() { return &canvas_; }
    /// Raises EResNotFound when the module has no such bitmap.
    void LoadFromResourceName(HINSTANCE module, const UnicodeString& name);
    /// Turns it into a mask: white where it had this colour, black elsewhere.
    void Mask(TColor transparentColor);

private:
    TCanvas canvas_;
};

class TJPEGImage : public TGraphic {
public:
    DECLARE_CLASS();
    TJPEGImage() : TGraphic("jpeg") {}
    std::unique_ptr<TGraphic> Clone() const override { return CloneAs<TJPEGImage>(); }
};

class TPngImage : public TGraphic {
public:
    DECLARE_CLASS();
    TPngImage() : TGraphic("png") {}
    std::unique_ptr<TGraphic> Clone() const override { return CloneAs<TPngImage>(); }
};

enum TWICImageFormat { wifBmp, wifPng, wifJpeg, wifGif, wifTiff, wifOther };

/// A picture of any format, which it keeps from loading to saving. A new one is a TIFF.
class TWICImage : public TGraphic {
public:
    DECLARE_CLASS();
    TWICImage() : TGraphic("tiff") {}
    std::unique_ptr<TGraphic> Clone() const override { return CloneAs<TWICImage>(); }

    void LoadFromStream(TStream* stream) override;
    TWICImageFormat getImageFormat() const;
};

class TIcon : public TGraphic {
public:
    DECLARE_CLASS();
    TIcon() : TGraphic("ico") {}
    std::unique_ptr<TGraphic> Clone() const override { return CloneAs<TIcon>(); }

    /// Null while it is empty.
    HICON getHandle() const;
    void setHandle(const HICON& icon);
    /// Raises EResNotFound when the module has no such icon.
    void LoadFromResourceName(HINSTANCE module, const UnicodeString& name);
};

/// Holds one graphic of any class, or none.
class TPicture : public TPersistent {
public:
    DECLARE_CLASS();

    /// Copies a graphic or another picture. Null empties it.
    void Assign(const TPersistent* source) override;
    void LoadFromFile(const UnicodeString& fileName);

    TGraphic* getGraphic() const { return graphic_.get(); }
    /// These convert a graphic of another class, and make an empty one where there is none.
    TBitmap* getBitmap();
    TIcon* getIcon();
    int getWidth() const { return graphic_ ? graphic_->getWidth() : 0; }
    int getHeight() const { return graphic_ ? graphic_->getHeight() : 0; }

    /// For the picture's owner.
    void setOnChange(TNotifyEvent handler) { onChange_ = handler; }

private:
    template <class T>
    T* Force();
    void Hold(std::unique_ptr<TGraphic> graphic);
    void GraphicChanged(TObject* sender);

    std::unique_ptr<TGraphic> graphic_;
    TNotifyEvent onChange_;
};
