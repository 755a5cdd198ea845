#pragma once

#include <memory>

#include "platform/rtl/Strings.h"

class TFindDLG;

namespace BTL {

/// What the user has asked a search to find. It owns the find dialog, which it makes at the first question.
class CFindQuery {
public:
    CFindQuery();
    ~CFindQuery();

    /// False, with nothing changed, when the user cancels.
    bool Ask();
    /// True until the user has confirmed a text.
    bool IsEmpty() const { return text_.IsEmpty(); }
    bool getForward() const { return forward_; }

    /// "Entire word" means that all of the text has to be equal.
    bool Matches(const UnicodeString& text) const;
    void ReportNotFound() const;

private:
    std::unique_ptr<TFindDLG> dialog_;
    UnicodeString text_;  // In upper case when case is ignored.
    bool entireWord_ = true;
    bool matchCase_ = true;
    bool forward_ = true;
};

}  // namespace BTL
