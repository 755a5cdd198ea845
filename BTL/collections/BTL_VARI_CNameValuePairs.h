#pragma once

#include <vector>

#include "platform/rtl/Variant.h"

class TStrings;

namespace BTL {

struct CNameValuePair {
    UnicodeString Name;
    Variant Value;
};

/// Named values in the order of adding; names may repeat. In SQL the values are escaped but the names stand as they
/// are, so a name must never come from outside the program.
class CNameValuePairs : public std::vector<CNameValuePair> {
public:
    void Add(const UnicodeString& name, const Variant& value) { push_back({name, value}); }
    /// Leaves this pair as the only one.
    void Assign(const UnicodeString& name, const Variant& value) { assign(1, {name, value}); }

    /// One line "NAME='Smith'" for each pair. A value without an SQL literal is reported.
    void AddSqlUpdateAssignTo(TStrings* lines) const;
    /// Those lines joined by ",", as they follow SET in an UPDATE.
    UnicodeString GetSqlUpdateAssign() const;
    UnicodeString _getDebugInfo() const;
};

}  // namespace BTL
