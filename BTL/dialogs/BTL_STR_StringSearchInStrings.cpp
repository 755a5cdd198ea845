#include "BTL/dialogs/BTL_STR_StringSearchInStrings.h"

#include <algorithm>

#include "platform/rtl/Lists.h"

namespace BTL {

int CStringSearchInStrings::Execute() {
    if (!query_.Ask()) {
        return -1;
    }
    Prepare();
    return DoFind(false);
}

int CStringSearchInStrings::Repeat() {
    if (query_.IsEmpty()) {
        return Execute();
    }
    Prepare();
    // A search that has wrapped or starts afresh must not pass over its first line.
    return DoFind(current_ == lastFound_);
}

void CStringSearchInStrings::Prepare() {
    const int last = std::max(strings_->getCount() - 1, 0);
    current_ = std::clamp(lastFound_, 0, last);
    if (query_.getForward() && current_ == last) {
        current_ = 0;
    } else if (!query_.getForward() && current_ == 0) {
        current_ = last;
    }
}

int CStringSearchInStrings::DoFind(bool next) {
    lastFound_ = query_.getForward() ? DoFindDown(next) : DoFindUp(next);
    if (lastFound_ == -1) {
        query_.ReportNotFound();
    }
    return lastFound_;
}

int CStringSearchInStrings::Scan(bool next, int step) const {
    for (int line = next ? current_ + step : current_; line >= 0 && line < strings_->getCount(); line += step) {
        if (StringTest(strings_->getString(line))) {
            return line;
        }
    }
    return -1;
}

}  // namespace BTL
