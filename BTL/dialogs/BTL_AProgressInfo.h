#pragma once

#include "platform/rtl/Strings.h"

class TStrings;

namespace BTL {

/// Takes the progress of a long operation that need not know how it is shown. This class itself shows nothing and
/// remembers nothing.
class AProgressInfo {
public:
    /// The module's one dialog, with its cancel flag cleared, or else the invisible sink, which may be null. The
    /// caller owns neither.
    static AProgressInfo* Get(bool dialog);
    static void SetInvisibleProgressInfo(AProgressInfo* sink) { InvisibleProgressInfo = sink; }

    AProgressInfo() = default;
    AProgressInfo(const AProgressInfo&) = delete;
    AProgressInfo& operator=(const AProgressInfo&) = delete;
    virtual ~AProgressInfo() = default;

    virtual std::int64_t getMax() const { return 0; }
    virtual void setMax(std::int64_t /*max*/) {}
    virtual std::int64_t getPosition() const { return 0; }
    virtual void setPosition(std::int64_t /*position*/) {}
    virtual UnicodeString getCaption() const { return {}; }
    virtual void setCaption(const UnicodeString& /*text*/) {}
    virtual UnicodeString getText1() const { return {}; }
    virtual void setText1(const UnicodeString& /*text*/) {}
    virtual UnicodeString getText2() const { return {}; }
    virtual void setText2(const UnicodeString& /*text*/) {}
    virtual UnicodeString getTextLines() const { return {}; }
    virtual void setTextLines(const UnicodeString& /*text*/) {}
    virtual UnicodeString getMessage() const { return {}; }
    virtual void setMessage(const UnicodeString& /*text*/) {}
    virtual bool getUserCancel() const { return false; }

    /// With `cancelRaises`, each position change after the user's cancel throws EProgressException.
    virtual void Prepare(std::int64_t max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                         const UnicodeString& text1, const UnicodeString& text2, const UnicodeString& lines, int width);
    virtual void Prepare(std::int64_t max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                         const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines, int width);
    /// A maximum of 0 keeps the prepared one.
    virtual void Start(std::int64_t max);
    virtual void Stop() {}
    virtual void IncPosition() { setPosition(getPosition() + 1); }
    virtual void SetProgressEndPosition() { setPosition(getMax()); }

    /// Lines other than 1 and 2 are ignored.
    UnicodeString getText(int line) const;
    void setText(int line, const UnicodeString& text);
    template <class Char>
    void SetText_V(int line, const Char* format, std::va_list arguments) {
        setText(line, FormatStringV(format, arguments));
    }
    template <class Char, class... Values>
    void SetText_VA(int line, const Char* format, Values... values) {
        setText(line, FormatString(format, values...));
    }

    static AProgressInfo* InvisibleProgressInfo;
};

}  // namespace BTL
