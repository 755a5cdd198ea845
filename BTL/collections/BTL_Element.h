#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/rtl/Strings.h"

// Containers that own objects of any class. An element lives as long as its container.

namespace BTL {

class AElement {
public:
    virtual ~AElement() = default;
};

class CElementVector {
public:
    /// Null takes a place too.
    void AddElement(std::unique_ptr<AElement> element) { elements_.push_back(std::move(element)); }
    /// A bad index is reported, and gives null after a No.
    AElement* operator[](int index) const;
    int GetCount() const { return static_cast<int>(elements_.size()); }

private:
    std::vector<std::unique_ptr<AElement>> elements_;
};

/// Elements by their case-sensitive names, nested like scopes.
class CElementMap {
public:
    /// The outer map must outlive this one.
    explicit CElementMap(const CElementMap* outer = nullptr) : outer_(outer) {}

    /// An empty name, a name that is taken and a null element are reported. After a No the element is stored anyway.
    void AddElement(const UnicodeString& name, std::unique_ptr<AElement> element);
    /// The element of the innermost map that has the name, or null.
    AElement* operator[](const UnicodeString& name) const;

private:
    const CElementMap* outer_;
    std::map<UnicodeString, AElement*> byName_;
    CElementVector owned_;  // Also holds those whose name was taken over: a caller may still point to them.
};

}  // namespace BTL
