#pragma once

#include "BTL/collections/BTL_VARI_GVariantMap.h"

class TStrings;

namespace BTL {

/// Variants by their case-sensitive names.
class CStrVariantMap : public GVariantMap<UnicodeString> {
public:
    // The default stands in for a missing name and for a value that does not convert.
    int FindInt(const UnicodeString& name, int def) const;
    std::int64_t FindInt64(const UnicodeString& name, std::int64_t def) const;
    /// Also reads the texts "true" and "false".
    int FindPropertyInt(const UnicodeString& name, int def) const;

    /// One line "name = value" for each entry.
    void AddInfoTextTo(TStrings* lines) const;
    UnicodeString getDebugText() const;
};

}  // namespace BTL
