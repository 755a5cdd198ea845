#pragma once

#include <utility>
#include <vector>

#include "platform/rtl/Object.h"

class TCollection;
class TStrings;

namespace PROP {

class CFilter;

/// A property's name or path, with its value as text (PROP_Typinfo.h).
///
/// Its own text form is "Name(value)", "Name=value", or one of the keywords visible, invisible, readonly, required,
/// active and inactive.
class CProperty {
public:
    CProperty(UnicodeString name, UnicodeString value) : Name(std::move(name)), Value(std::move(value)) {}
    CProperty(const UnicodeString& name, TObject* obj) { SetProperty(name, obj); }
    explicit CProperty(const UnicodeString& text) { SetProperty(text); }

    bool operator==(const CProperty&) const = default;

    /// Takes the object's present value.
    void SetProperty(const UnicodeString& name, TObject* obj);
    /// A text of none of the forms changes nothing. Brackets are sought first, and the closing one is not checked.
    void SetProperty(const UnicodeString& text);
    UnicodeString GetPropString() const;
    UnicodeString ToString() const { return Name + u'=' + Value; }

    /// A path into a collection sets the property of its items. A property that the object lacks is passed over; a
    /// value that the property cannot take raises.
    void ApplyProperty(TObject* obj) const;

    UnicodeString Name;
    UnicodeString Value;
};

/// Properties in the order of their adding. Names are compared exactly, and of two equal ones the first counts.
class CProperties {
public:
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    std::size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    void clear() { items_.clear(); }

    /// Null when there is none. Valid until the list changes.
    const CProperty* FindProperty(const UnicodeString& name) const;
    void DeleteProperty(const UnicodeString& name);
    /// Appends it when there is none.
    void SetProperty(const UnicodeString& name, const UnicodeString& value);
    void AddProperty(const UnicodeString& name, const UnicodeString& value) { AddProperty({name, value}); }
    void AddProperty(const CProperty& property) { items_.push_back(property); }

    /// One property for each line, an empty one for a line that is no property text.
    void AddProperties(const TStrings* lines);
    /// Replaces the lines by "Name=value".
    void GetProperties(TStrings* lines) const;

    /// The properties that the filter takes, all without one; those of held objects under their paths.
    void AddProperties(TObject* obj, const CFilter* filter) { DoAddProperties(obj, {}, filter); }
    void DoAddProperties(TObject* obj, const UnicodeString& prefix, const CFilter* filter);
    /// One list of values for each of the filter's item properties; nothing without a filter.
    void DoAddProperties(TCollection* coll, const UnicodeString& prefix, const CFilter* filter);
    void SetProperties(TObject* obj, const CFilter* filter);
    /// In order; one that raises keeps the rest from being applied.
    void ApplyProperties(TObject* obj) const;

    /// The properties of `other` that this list has with another value.
    void GetDifferenceOf(const CProperties& other, CProperties& result) const;

private:
    /// `holders` are the objects on the way to this one.
    void AddNested(TObject* obj, const UnicodeString& prefix, const CFilter* filter, std::vector<TObject*> holders);

    std::vector<CProperty> items_;
};

}  // namespace PROP
