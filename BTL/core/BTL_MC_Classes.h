#pragma once

#include <map>
#include <utility>

#include "platform/rtl/Object.h"

class TStrings;

namespace BTL {

/// Classes by their case-sensitive names.
class CClasses : public std::map<UnicodeString, TClass> {
public:
    explicit CClasses(UnicodeString moduleName = {}) : moduleName_(std::move(moduleName)) {}

    /// Replaces a class of the same name, and ignores null. The parents are those of GetLineage.
    void Add(TClass metaClass, bool withParents);
    /// Null when there is none.
    TClass FindClass(const UnicodeString& name) const;
    /// False only when another class has taken the name.
    bool CheckClass(TClass metaClass) const;

    /// One line for each class in the order of the names, with the class as its object.
    void AddClassesTo(TStrings* lines) const;
    /// The same in place of what the list held.
    void GetClasses(TStrings* lines) const;

    const UnicodeString& getModuleName() const { return moduleName_; }

private:
    UnicodeString moduleName_;
};

/// The component classes of the process.
void RegisterComponentClass(TClass metaClass);
TClass GetComponentClass(const UnicodeString& name);

}  // namespace BTL
