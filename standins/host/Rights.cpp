/*
 * Keeps a set of denied pairs of subject and level, filled from text by Deny and looked up by both
 * forms of Has; a pair denies that exact level only.
 */
#include "standins/host/Rights.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "standins/host/Schema.h"

namespace host {

bool Rights::Deny(const UnicodeString& text) {
    const int dot = text.LastDelimiter(u".");
    const UnicodeString subject = UpperCase(text.SubString(1, dot - 1));
    int level = 0;
    if (dot == 0 || !TryStrToInt(text.SubString(dot + 1), level)) {
        return false;
    }
    if (std::ranges::count(subject, u'.') == 1) {
        denied_.emplace(subject, level);
        return !subject.StartsWith(u".") && !subject.EndsWith(u".");
    }
    // A table may be given by id but is stored by name, as Has looks it up: 10.2 and C_DEVICE.2
    // both deny level 2 on C_DEVICE.
    for (const RecordClass& type : Schema()) {
        if (subject == type.name || subject == IntToStr(type.id)) {
            denied_.emplace(type.name, level);
            return true;
        }
    }
    return false;
}

bool Rights::Has(const UnicodeString& group, const UnicodeString& right, int level) const {
    return !denied_.contains({group + u"." + right, level});
}

bool Rights::Has(std::int32_t classId, int level) const {
    // Asked for each record that the add-in saves; most users are denied nothing.
    return denied_.empty() || !denied_.contains({ClassOf(classId).name, level});
}

}  // namespace host
