/*
 * Keeps a maximum and a position in 64 bits and shows them on a bar that takes only int. Up to
 * kBarLimit the bar gets the counts themselves; above it, setMax works out scale_ and
 * SetProgressBarPosition divides by it. Calls that go through PositionChanged can pump messages,
 * raise for a cancel and fire OnMaxPosition.
 */
#include "BTL/dialogs/BTL_Progress64DLG.h"

#include <algorithm>

#include "BTL/dialogs/BTL_GProgressDialog.h"
#include "platform/rtl/MetaClass.h"

namespace {

constexpr std::int64_t kBarLimit = INT32_MAX;
constexpr std::int64_t kScaleUnit = 1000;
constexpr std::int64_t kFewestModuloSteps = 10;

/// value * kScaleUnit / divisor, in two parts so that the product cannot overflow.
std::int64_t Scaled(std::int64_t value, std::int64_t divisor) {
    return value / divisor * kScaleUnit + value % divisor * kScaleUnit / divisor;
}

int ToBar(std::int64_t value) {
    // The clamp is needed because scale_ is rounded down: a maximum of 2147483648 gives a scale of
    // 1000, and that position would be one above the limit.
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, kBarLimit));
}

}  // namespace

std::int32_t TProgress64DLG::smTop = 0;
TProgress64DLG* Progress64DLG = nullptr;
BTL::GAuto_FormCreator<TProgress64DLG> gProgress64DLG(Progress64DLG);

DEFINE_CLASS(TProgress64DLG, TCustomProgressDLG)

TProgress64DLG::TProgress64DLG(TComponent* owner)
    : TCustomProgressDLG(
          owner,
          {.width = 394, .linesHeight = 48, .leftSpacer = u"Panel1", .rightSpacer = u"Panel2", .bevel = u"Bevel1"}) {}

void TProgress64DLG::Prepare(std::int64_t max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                             const UnicodeString& text1, const UnicodeString& text2, const UnicodeString& lines,
                             int width) {
    // Filled first, because DoPrepare only shows or hides the memo.
    fMemo->setText(lines);
    DoPrepare(max, cancelRaises, showCancel, caption, text1, text2, !lines.IsEmpty(), width);
}

void TProgress64DLG::Prepare(std::int64_t max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                             const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines, int width) {
    AssignLines(lines);
    DoPrepare(max, cancelRaises, showCancel, caption, text1, text2, lines != nullptr, width);
}

void TProgress64DLG::DoPrepare(std::int64_t max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                               const UnicodeString& text1, const UnicodeString& text2, bool showLines, int width) {
    // Or else the first step would throw for the former run's cancel.
    UserCancel = false;
    setMax(max);
    // This already runs PositionChanged. With a maximum of 0 it fires OnMaxPosition, as 0 >= 0
    // counts as reached.
    setPosition(0);
    const UnicodeString title = caption.IsEmpty() ? Application->getTitle() : caption;
    PrepareWindow({cancelRaises, showCancel, max != 0, showLines, title, text1, text2, width, smTop});
}

void TProgress64DLG::Start(std::int64_t max) {
    UserCancel = false;
    setPosition(0);
    if (max != 0) {
        setMax(max);
        // Brings back a bar that was hidden because Prepare got a maximum of 0.
        SetProgressBar(true);
    }
    OpenWindow();
}

void TProgress64DLG::Stop() {
    // Fills the bar without PositionChanged, so that stopping neither raises nor fires
    // OnMaxPosition. CloseWindow then pumps, which lets the full bar be painted.
    SetProgressBarPosition(Max);
    CloseWindow();
}

void TProgress64DLG::setMax(std::int64_t max) {
    Max = max;
    // A maximum of 4294967294 is twice the limit and gives 2000. Position 2147483647 then becomes
    // 1073741823, half of the bar.
    scale_ = max > kBarLimit ? Scaled(max, kBarLimit) : 0;
    fProgressBar->setMax(ToBar(max));
}

void TProgress64DLG::setPosition(std::int64_t position) {
    SetProgressBarPosition(position);
    PositionChanged();
}

void TProgress64DLG::SetProgressBarPosition(std::int64_t position) {
    Position = position;
    fProgressBar->setPosition(ToBar(scale_ != 0 ? Scaled(position, scale_) : position));
}

void TProgress64DLG::IncPosition(int delta) {
    setPosition(Position + delta);
    PositionChanged();
}

bool TProgress64DLG::IncPositionModulo(int step) {
    // With a step of 50, a maximum of 400 is below 10 * 50, so each call moves the bar. With a
    // maximum of 1000, only the calls reaching 50, 100 and so on run PositionChanged.
    if (step < 1 || kFewestModuloSteps * step > Max) {
        IncPosition(1);
        return true;
    }
    // Counts in Position alone; the bar catches up at the next SetProgressBarPosition.
    if (++Position % step != 0) {
        return false;
    }
    PositionChanged();
    return true;
}

void TProgress64DLG::SetShowCancel(bool show) {
    TCustomProgressDLG::SetShowCancel(show);
    // Closing the window also ends a run, through FormClose, so the close box is offered only
    // together with the button.
    const TBorderIcons closeBox{biSystemMenu};
    setBorderIcons(show ? getBorderIcons() + closeBox : getBorderIcons() - closeBox);
}

namespace BTL {

// Creates the members in this unit, so users of the class need only its declaration.
template class GProgressDialog<TProgress64DLG, std::int64_t>;

void CProgress64Dialog::setMax(std::int64_t max) {
    if (heldForm) {
        heldForm->setMax(max);
    }
}

void CProgress64Dialog::setPosition(std::int64_t position) {
    if (heldForm) {
        heldForm->setPosition(position);
    }
}

}  // namespace BTL
