#pragma once

#include "BTL/core/BTL_MC_Classes.h"
#include "BTL/core/UTL_AutoPtr.h"

namespace BTL {

/// The registered classes whose code lies in one executable or library. It is a TObject so that a list can refer to it.
class CClassModule : public TObject, public UTL::AAutoObj {
public:
    CClassModule(const UnicodeString& name, UnicodeString path) : path_(std::move(path)), classes_(name) {}

    /// The file name without its folder.
    const UnicodeString& getName() const { return classes_.getModuleName(); }
    const UnicodeString& getPath() const { return path_; }
    CClasses& getClasses() { return classes_; }
    const CClasses& getClasses() const { return classes_; }
    TClass FindClass(const UnicodeString& name) const { return classes_.FindClass(name); }

private:
    UnicodeString path_;
    CClasses classes_;
};

/// The order of the user's language, without regard to case.
struct CClassModuleLess {
    bool operator()(const UnicodeString& a, const UnicodeString& b) const;
};

class CClassModules : public std::map<UnicodeString, UTL::GAutoPtr<CClassModule>, CClassModuleLess> {
public:
    /// Files each class under the module that holds its own code, and ignores null. The parents are those of
    /// GetLineage.
    void AddClass(TClass metaClass, bool withParents);
    /// Null when there is none.
    CClassModule* FindClassModule(const UnicodeString& name) const;

    // These replace the lines by names, each with its module or class as the object.
    void GetClassModules(TStrings* lines) const;
    void GetClasses(TStrings* lines) const;
};

// The form, frame and data-module classes of the process. A class of another kind is ignored.

void RegisterFormClass(TClass metaClass);
void RegisterFrameClass(TClass metaClass);
void RegisterDataModuleClass(TClass metaClass);

/// Null when the module or the class is not registered.
TClass FindClass(const UnicodeString& moduleName, const UnicodeString& name);
void GetClassModules(TStrings* lines);
void GetClasses(TStrings* lines);
/// No lines for a module that is not registered.
void GetClasses(const UnicodeString& moduleName, TStrings* lines);

}  // namespace BTL
