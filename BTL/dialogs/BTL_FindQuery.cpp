/*
 * Asks the user for a search text and options, keeps the confirmed answer, and tests texts against
 * it.
 */
#include "BTL/dialogs/BTL_FindQuery.h"

#include "BTL/dialogs/U_BTL_FindDLG.h"
#include "BTL/system/BTL_Ci18n.h"
#include "platform/rtl/SysUtils.h"

namespace BTL {

CFindQuery::CFindQuery() = default;

// Defined where TFindDLG is complete, which the unique_ptr needs to delete it.
CFindQuery::~CFindQuery() = default;

bool CFindQuery::Ask() {
    if (!dialog_) {
        dialog_.reset(platform::Create<TFindDLG>(nullptr));
    }
    if (!dialog_->Execute()) {
        return false;
    }
    entireWord_ = dialog_->getEntireWord();
    matchCase_ = dialog_->getMatchCase();
    forward_ = dialog_->getForward();
    // Folded once here, so Matches folds only the other side: "abc" is stored as "ABC" and found
    // in "xAbcx".
    text_ = matchCase_ ? dialog_->getFindText() : AnsiUpperCase(dialog_->getFindText());
    return true;
}

bool CFindQuery::Matches(const UnicodeString& text) const {
    const UnicodeString compared = matchCase_ ? text : AnsiUpperCase(text);
    return entireWord_ ? compared == text_ : compared.Contains(text_);
}

void CFindQuery::ReportNotFound() const {
    Ci18nRep::MessageBox1_VASect(kSectionBTL, u"kIDS_NotFound", MB_ICONINFORMATION, text_.c_str());
}

}  // namespace BTL
