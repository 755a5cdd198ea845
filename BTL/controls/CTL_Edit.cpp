#include "BTL/controls/CTL_Edit.h"

#include "BTL/text/BTL_STR_Numbers.h"
#include "platform/rtl/MetaClass.h"
#include "platform/rtl/SysUtils.h"

DEFINE_CLASS(TCTL_Edit, TMaskEdit, PROPERTY(TextHasAttributes), PROPERTY(ValueType), PROPERTY(Required),
             PROPERTY(RequiredText), PROPERTY(MinValue), PROPERTY(MaxValue), PROPERTY(DragAcceptFiles),
             PROPERTY(DragAcceptMultiFiles), PROPERTY(BeforeDropFiles), PROPERTY(AfterDropFiles),
             PROPERTY(VisibleButtons), PROPERTY(OnEllipsisButtonClick), PROPERTY(OnButtonClick),
             VIEW_PROPERTY(IntValue), VIEW_PROPERTY(FloatValue))

void TCTL_Edit::Loaded() {
    TMaskEdit::Loaded();
    buttons_.Loaded();
}

void TCTL_Edit::SetBounds(int left, int top, int width, int height) {
    TMaskEdit::SetBounds(left, top, width, height);
    buttons_.SetButtonBounds(getLeft(), getTop(), getWidth(), getHeight());
}

int TCTL_Edit::getIntValue() const {
    return StrToIntDef(getText(), 0);
}

void TCTL_Edit::setIntValue(int value) {
    setText(IntToStr(value));
}

double TCTL_Edit::getFloatValue() const {
    return BTL::ToDoubleDef(getText(), 0);
}

void TCTL_Edit::setFloatValue(double value) {
    setText(FloatToStr(value));
}

void TCTL_Edit::KeyDown(std::uint16_t& key, TShiftState shift) {
    extension_.KeyDown(key, shift);
    TMaskEdit::KeyDown(key, shift);
}

void TCTL_Edit::Change() {
    const platform::Weak<TCTL_Edit> alive = this;
    extension_.Change();
    if (alive) {
        TMaskEdit::Change();
    }
}

void TCTL_Edit::DoExit() {
    const platform::Weak<TCTL_Edit> alive = this;
    extension_.DoExit();
    if (alive) {
        TMaskEdit::DoExit();
    }
}

void TCTL_Edit::VisibleChanged() {
    TMaskEdit::VisibleChanged();
    buttons_.UpdateButtons();
}

void TCTL_Edit::EnabledChanged() {
    TMaskEdit::EnabledChanged();
    buttons_.UpdateButtons();
}
