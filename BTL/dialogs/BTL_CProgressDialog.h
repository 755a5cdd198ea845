#pragma once

#include <cstdarg>

#include "BTL/forms/BTL_AFC_AAuto_FormCreator.h"
#include "platform/rtl/Strings.h"

class TProgressDLG;
class TStrings;

/// Thrown by a step of a progress dialog whose run was prepared to raise when the user cancels.
enum EProgressException { kProgressCancelled };

namespace BTL {

/// Owns one progress dialog. While there is no dialog the members here do nothing, so that an operation reports its
/// progress in the same way whether or not anybody watches.
template <class Dialog, class Count>
class GProgressDialog : public GAuto_FormPtr<Dialog> {
public:
    void Prepare(Count max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines, int width);
    void Start(Count max);
    void Stop();
    void ThrowIfUserCancel() const;
    void IncPosition(int delta);
    void UserCancelClick();

    int getWidth() const;
    void setWidth(int width);
    bool getUserCancel() const;
    void setUserCancel(bool value);
    UnicodeString getText1() const;
    void setText1(const UnicodeString& text) { SetText(1, text); }
    UnicodeString getText2() const;
    void setText2(const UnicodeString& text) { SetText(2, text); }

    template <class Char>
    void SetText_V(int line, const Char* format, std::va_list arguments) {
        SetText(line, FormatStringV(format, arguments));
    }
    template <class Char, class... Values>
    void SetText_VA(int line, const Char* format, Values... values) {
        SetText(line, FormatString(format, values...));
    }

protected:
    using GFormHolder<Dialog>::heldForm;

    explicit GProgressDialog(bool create);
    ~GProgressDialog() override;

private:
    void SetText(int line, const UnicodeString& text);
};

/// Its dialog is declared in BTL_ProgressDLG.h.
class CProgressDialog : public GProgressDialog<TProgressDLG, int> {
public:
    explicit CProgressDialog(bool create = true);
    ~CProgressDialog() override;

    /// Without a dialog, maximum and position are the largest int.
    int getMax() const;
    void setMax(int max);
    int getPosition() const;
    void setPosition(int position);
};

}  // namespace BTL
