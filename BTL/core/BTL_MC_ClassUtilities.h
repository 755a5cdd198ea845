#pragma once

#include <vector>

#include "platform/rtl/Object.h"

class TStrings;

namespace BTL {

/// The class and its ancestors up to the root, or up to but without TForm or TDataModule. Empty for null.
std::vector<TClass> GetLineage(TClass metaClass);
/// Adds the class's name, with the class as the line's object.
void AddClassLine(TStrings* lines, TClass metaClass);
/// Replaces the lines by those of the lineage.
void GetClasses(TClass metaClass, TStrings* lines);

/// Whether the class or one of its ancestors has exactly this name.
bool InheritsFrom(TClass metaClass, const UnicodeString& name);

}  // namespace BTL

/// The class of this name, in any case, among those of the published fields of a class and its ancestors, or else among
/// those registered with the platform. Null when there is none.
TClass FindFieldClassByName(TClass metaClass, const UnicodeString& name);
