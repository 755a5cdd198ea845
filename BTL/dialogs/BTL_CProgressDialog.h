#pragma once

#include <cstdarg>

#include "BTL/forms/BTL_AFC_AAuto_FormCreator.h"
#include "platform/rtl/Strings.h"

class TProgressDLG;
class TStrings;

/// Thrown by a step of a progress dialog whose run was prepared to raise when the user cancels.
enum EProgressException { kProgressCancelled };

namespace BTL {

/// Owns one progress dialog, which is declared in BTL_ProgressDLG.h. While there is no dialog the members here do
/// nothing, so that an operation reports its progress in the same way whether or not anybody watches.
class CProgressDialog : public GAuto_FormPtr<TProgressDLG> {
public:
    explicit CProgressDialog(bool create = true);
    ~CProgressDialog() override;

    void Prepare(int max, bool cancelRaises, bool showCancel, const UnicodeString& caption, const UnicodeString& text1,
                 const UnicodeString& text2, const TStrings* lines, int width);
    void Start(int max);
    void Stop();
    void ThrowIfUserCancel() const;
    void IncPosition(int delta);
    void UserCancelClick();

    /// Without a dialog, maximum and position are the largest int.
    int getMax() const;
    void setMax(int max);
    int getPosition() const;
    void setPosition(int position);
    int getWidth() const;
    void setWidth(int width);
    bool getUserCancel() const;
    void setUserCancel(bool value);
    UnicodeString getText1() const;
    void setText1(const UnicodeString& text) { SetText(1, text); }
    UnicodeString getText2() const;
    void setText2(const UnicodeString& text) { SetText(2, text); }

    void SetText_V(int line, const char* format, std::va_list arguments);
    void SetText_V(int line, const char16_t* format, std::va_list arguments);
    void SetText_VA(int line, const char* format, ...);
    void SetText_VA(int line, const char16_t* format, ...);

private:
    void SetText(int line, const UnicodeString& text);
};

}  // namespace BTL
