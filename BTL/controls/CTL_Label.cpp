#include "BTL/controls/CTL_Label.h"

#include "platform/rtl/MetaClass.h"

DEFINE_CLASS(TCTL_Label, TLabel, PROPERTY_BY(TextHasAttributes, GetTextHasAttributes, SetTextHasAttributes))

void TCTL_Label::Paint() {
    if (!extension_.Paint()) {
        TLabel::Paint();
    }
}
