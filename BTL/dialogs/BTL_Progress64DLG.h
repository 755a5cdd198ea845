#pragma once

#include "BTL/dialogs/BTL_CustomProgressDLG.h"

/// The progress dialog for 64-bit counts, which it scales onto its bar.
class TProgress64DLG : public TCustomProgressDLG {
public:
    DECLARE_CLASS();
    explicit TProgress64DLG(TComponent* owner);

    /// From then on Prepare puts every 64-bit dialog at this top; 0 centres it on the screen.
    static void SetTop(int top) { smTop = top; }

    /// A maximum of 0, an empty text and null lines hide their panel. An empty caption stands for the application's
    /// title, and a width of 0 keeps the width.
    void Prepare(std::int64_t max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1, const UnicodeString& text2, const UnicodeString& lines, int width);
    void Prepare(std::int64_t max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                 const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines, int width);
    /// Leaves the lines as they are.
    void DoPrepare(std::int64_t max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                   const UnicodeString& text1, const UnicodeString& text2, bool showLines, int width);
    /// A maximum of 0 keeps the prepared one.
    void Start(std::int64_t max);
    void Stop();

    void setMax(std::int64_t max);
    /// SetProgressBarPosition, then PositionChanged.
    void setPosition(std::int64_t position);
    void SetProgressBarPosition(std::int64_t position);
    /// Runs PositionChanged twice.
    void IncPosition(int delta) override;
    /// Counts one, and returns whether it ran PositionChanged. A run of ten steps or more does so only at each
    /// multiple of the step, and leaves the bar where it is. A step below 1 counts as IncPosition(1).
    bool IncPositionModulo(int step);

    /// The window's close box comes and goes with the button.
    void SetShowCancel(bool show) override;

    // This dialog's spelling of the accessors.
    UnicodeString getText(int line) const { return GetText(line); }
    void setText(int line, const UnicodeString& text) { SetText(line, text); }
    using TCustomProgressDLG::getText;
    using TCustomProgressDLG::setText;
    UnicodeString getText1() const { return GetText1(); }
    void setText1(const UnicodeString& text) { SetText1(text); }
    UnicodeString getText2() const { return GetText2(); }
    void setText2(const UnicodeString& text) { SetText2(text); }
    TStrings* getLines() const { return GetLines(); }
    void setLinesHeight(int height) { SetLinesHeight(height); }
    bool getShowOk() const { return GetShowOk(); }
    void setShowOk(bool show) { SetShowOk(show); }
    bool getShowCancel() const { return GetShowCancel(); }
    void setShowCancel(bool show) { SetShowCancel(show); }
    void setProgressBar(bool show) { SetProgressBar(show); }
    void setShowText1(bool show) { SetShowText1(show); }
    void setShowText2(bool show) { SetShowText2(show); }
    void setShowLines(bool show) { SetShowLines(show); }

    /// For reading; the setters keep the bar in step.
    std::int64_t Max = 100;
    std::int64_t Position = 0;

    static std::int32_t smTop;

private:
    bool IsAtMax() const override { return Position >= Max; }

    /// A thousand times the counts that one step of the bar stands for; 0 while the bar shows the counts themselves.
    std::int64_t scale_ = 0;
};

extern TProgress64DLG* Progress64DLG;
extern BTL::GAuto_FormCreator<TProgress64DLG> gProgress64DLG;

namespace BTL {

class CProgress64Dialog : public GProgressDialog<TProgress64DLG, std::int64_t> {
public:
    explicit CProgress64Dialog(bool create = true) : GProgressDialog(create) {}

    bool IncPositionModulo(int step) { return heldForm && heldForm->IncPositionModulo(step); }

    /// Without a dialog the maximum is the largest 32-bit number, and the position the largest 64-bit one.
    std::int64_t getMax() const { return heldForm ? heldForm->Max : INT32_MAX; }
    void setMax(std::int64_t max);
    std::int64_t getPosition() const { return heldForm ? heldForm->Position : INT64_MAX; }
    void setPosition(std::int64_t position);
};

}  // namespace BTL
