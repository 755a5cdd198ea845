#pragma once

#include "platform/vcl/Graphics.h"

/// An enhanced or a placeable Windows metafile. What was loaded is saved byte for byte; its pixels show only the whole
/// bitmaps that it holds, on a transparent ground. Pixels from another graphic are saved as one such bitmap.
class TMetafile : public TGraphic {
public:
    DECLARE_CLASS();
    TMetafile() : TGraphic("bmp") {}

    static constexpr std::size_t kEnhancedHeaderSize = 108;
    static constexpr std::size_t kPlaceableHeaderSize = 22;
    static bool HasEnhancedHeader(std::string_view bytes);
    static bool HasPlaceableHeader(std::string_view bytes);

    /// It leaves Enhanced as it is.
    void Assign(const TPersistent* source) override;
    std::unique_ptr<TGraphic> Clone() const override;

    /// The format in which it is saved; at first on. Loading sets it.
    bool getEnhanced() const { return enhanced_; }
    void setEnhanced(bool enhanced) { enhanced_ = enhanced; }
    /// Raises EInvalidGraphic when it holds more than its pixels show, such as lines or text.
    void RequireDrawable() const;

    void LoadFromStream(TStream* stream) override;
    /// In another format than that of the loaded bytes, it has to be drawable.
    void SaveToStream(TStream* stream) const override;

private:
    bool HoldsLoadedPicture() const;

    struct Loaded {
        AnsiString bytes;
        std::int64_t imageKey = 0;  // Tells whether the pixels are still those that the bytes gave.
        bool drawable = true;
    } loaded_;
    bool enhanced_ = true;
};
