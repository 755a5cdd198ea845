#pragma once

#include <map>

#include "BTL/styles/Vs_cstyleinfo.h"

class TStrings;

namespace VclStyles {

/// Master styles by their exact names. None is ever removed, so pointers to them stay valid.
class CStyleInfoMap {
public:
    /// Stores a copy with this name, in place of an earlier one. Its ID is the former number of records plus 1.
    void Add(const UnicodeString& name, const CStyleInfo& info);
    void RegisterDefaultStyles();
    /// A style for each "*.vsf" file, named after it. A style that is there already only gets the file.
    void RegisterFromDirectory(const UnicodeString& folder);

    /// Null when there is none.
    const CStyleInfo* Find(const UnicodeString& name) const;
    const CStyleInfo* FindVcl(const UnicodeString& vclStyle) const;
    /// Makes `list` the names of the styles that exist.
    void GetNames(TStrings* list) const;

private:
    std::map<UnicodeString, CStyleInfo> styles_;
};

}  // namespace VclStyles
