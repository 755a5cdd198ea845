#pragma once

#include "BTL/core/UTL_AssertException.h"

// Reports of failed preconditions. A check is known by its unit and its line number; callers pass both as constants,
// so that a user's report names the same check in every release.

namespace UTL {

/// Describes the failure in a Yes/No box. Yes throws XAssert. After No the call returns, and the caller must go on
/// without touching anything outside its storage.
void THROW_XAssert(const char* message, const char* file, int line);
void THROW_XAssert(const char16_t* message, const char* file, int line);

/// Shows the same description in an OK box and never throws.
void Warn(const char* message, const char* file, int line);
void Warn(const char16_t* message, const char* file, int line);

/// Reports through THROW_XAssert unless the condition holds, and returns the condition.
inline bool Verify(bool condition, const char* file, int line, const char* message = "") {
    if (!condition) {
        THROW_XAssert(message, file, line);
    }
    return condition;
}

/// What a checked access refers to once the user has chosen to go on: it reads as T() and forgets what is written.
template <class T>
T& DiscardedItem() {
    static T item;
    item = T();
    return item;
}

}  // namespace UTL
