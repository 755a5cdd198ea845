#pragma once

#include "platform/rtl/Lists.h"

namespace BTL {

/// Brackets a bulk change of a list, so that a control bound to it repaints once. The list may be null.
class CStringsUpdate {
public:
    explicit CStringsUpdate(TStrings* strings) : strings_(strings) {
        if (strings_) {
            strings_->BeginUpdate();
        }
    }

    ~CStringsUpdate() {
        if (strings_) {
            strings_->EndUpdate();
        }
    }

    CStringsUpdate(const CStringsUpdate&) = delete;
    CStringsUpdate& operator=(const CStringsUpdate&) = delete;

private:
    TStrings* strings_;
};

}  // namespace BTL
