#include "BTL/dialogs/BTL_AProgressInfo.h"

#include <optional>

#include "BTL/dialogs/BTL_CProgressInfoDialog.h"

namespace BTL {

AProgressInfo* AProgressInfo::InvisibleProgressInfo = nullptr;

AProgressInfo* AProgressInfo::Get(bool dialog) {
    if (!dialog) {
        return InvisibleProgressInfo;
    }
    static std::optional<CProgressInfoDialog> sink;
    // The application may have freed its forms since the last call.
    if (!sink || !sink->getDialog()) {
        sink.emplace(Application);
    }
    sink->ResetUserCancel();
    return &*sink;
}

void AProgressInfo::Prepare(std::int64_t max, bool, bool, const UnicodeString& caption, const UnicodeString& text1,
                            const UnicodeString& text2, const UnicodeString& lines, int) {
    setMax(max);
    setPosition(0);
    setCaption(caption);
    setText1(text1);
    setText2(text2);
    setTextLines(lines);
    setMessage({});
}

void AProgressInfo::Prepare(std::int64_t max, bool cancelRaises, bool showCancel, const UnicodeString& caption,
                            const UnicodeString& text1, const UnicodeString& text2, const TStrings* lines, int width) {
    AProgressInfo::Prepare(max, cancelRaises, showCancel, caption, text1, text2,
                           lines ? lines->getText() : UnicodeString(), width);
}

void AProgressInfo::Start(std::int64_t max) {
    setPosition(0);
    if (max != 0) {
        setMax(max);
    }
}

UnicodeString AProgressInfo::getText(int line) const {
    return line == 1 ? getText1() : line == 2 ? getText2() : UnicodeString();
}

void AProgressInfo::setText(int line, const UnicodeString& text) {
    if (line == 1) {
        setText1(text);
    } else if (line == 2) {
        setText2(text);
    }
}

}  // namespace BTL
