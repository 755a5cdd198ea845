/*
 * Passes texts between UnicodeString and Qt; the view from ToQtView() copies nothing, so the text
 * must outlive it.
 */
#pragma once

#include <QString>

#include "platform/rtl/Strings.h"

namespace platform {

inline QStringView ToQtView(const UnicodeString& text) {
    return {text.data(), text.Length()};
}

inline QString ToQt(const UnicodeString& text) {
    return ToQtView(text).toString();
}

inline UnicodeString FromQt(QStringView text) {
    return {text.utf16(), static_cast<int>(text.size())};
}

}  // namespace platform
