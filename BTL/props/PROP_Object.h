#pragma once

#include <map>
#include <vector>

#include "BTL/core/UTL_AutoPtr.h"
#include "BTL/props/PROP_Property.h"

class TComponent;
class TMenuItem;

namespace BTL {
class CComponents;
}

namespace PROP {

/// The stored properties of one component, under the name that GetComponentName gives it.
class CObject : public UTL::AAutoObj {
public:
    explicit CObject(UnicodeString name) : name_(std::move(name)) {}
    CObject(UnicodeString name, CProperties properties) : name_(std::move(name)), properties_(std::move(properties)) {}
    CObject(UnicodeString name, const UnicodeString& text);
    CObject(TObject* obj, const CFilter* filter);

    const UnicodeString& getName() const { return name_; }

    /// Takes name and properties from a component.
    virtual void SetProperties(TObject* obj, const CFilter* filter);
    /// Replaces the properties. A text with a double quote is comma text; any other is one item, commas and all.
    void SetProperties(const UnicodeString& text);
    virtual void AddProperty(const UnicodeString& name, const UnicodeString& value);
    /// The derived classes remove the lines that they take for themselves.
    virtual void AddProperties(TStrings* lines);
    virtual void ApplyProperties(TObject* obj) const;
    /// The property texts joined by commas, without quoting.
    virtual UnicodeString GetPropString() const;
    /// Replaces `out`. Caption and short cut of the derived classes come last.
    virtual void GetProperties(CProperties& out) const;

    /// These three know only the list, not the caption and short cut of the derived classes.
    bool GetValue(const UnicodeString& name, UnicodeString& value) const;
    void SetProperty(const UnicodeString& name, const UnicodeString& value) { properties_.SetProperty(name, value); }
    void DeleteProperty(const UnicodeString& name) { properties_.DeleteProperty(name); }

    /// The properties of `other` that this object has with another value.
    void GetDifferenceOf(const CObject& other, CProperties& result) const;

protected:
    UnicodeString name_;
    CProperties properties_;
};

/// An object whose text starts with its caption in quotes.
class ACaptionProp : public CObject {
public:
    explicit ACaptionProp(UnicodeString name) : CObject(std::move(name)) {}
    ACaptionProp(UnicodeString name, const UnicodeString& text);

    const UnicodeString& getCaption() const { return caption_; }

    void AddProperty(const UnicodeString& name, const UnicodeString& value) override;
    void AddProperties(TStrings* lines) override;
    UnicodeString GetPropString() const override;
    void GetProperties(CProperties& out) const override;

protected:
    UnicodeString caption_;
};

/// Caption and short cut of a menu item. In a text of exactly two items the second is the short cut.
class CMenuItem : public ACaptionProp {
public:
    explicit CMenuItem(UnicodeString name) : ACaptionProp(std::move(name)) {}
    CMenuItem(UnicodeString name, const UnicodeString& text);
    explicit CMenuItem(TMenuItem* item);

    const UnicodeString& getShortCut() const { return shortCut_; }
    void SetMenuItemProperties(TMenuItem* item);

    using ACaptionProp::SetProperties;
    /// Appends to the list, and keeps the name.
    void SetProperties(TObject* obj, const CFilter* filter) override;
    void AddProperty(const UnicodeString& name, const UnicodeString& value) override;
    void AddProperties(TStrings* lines) override;
    /// An empty short cut removes the item's; "-" and a text that names no key leave it alone.
    void ApplyProperties(TObject* obj) const override;
    UnicodeString GetPropString() const override;
    void GetProperties(CProperties& out) const override;

private:
    UnicodeString shortCut_;
};

/// The objects of a document. Their names are unique, and not empty.
class CObjects {
public:
    /// In the order of adding.
    auto begin() const { return ordered_.begin(); }
    auto end() const { return ordered_.end(); }
    /// Pairs of name and object, in the order of the names' code units.
    auto sbegin() const { return byName_.begin(); }
    auto send() const { return byName_.end(); }
    std::size_t size() const { return ordered_.size(); }
    bool empty() const { return ordered_.empty(); }
    void clear() { *this = {}; }

    /// Shares the ownership. An object that is refused, and that nobody else holds, is freed.
    void AddObject(const UTL::GAutoPtr<CObject>& obj);
    void AddObject(TObject* obj, const CFilter* filter) { AddObject(new CObject(obj, filter)); }
    /// The root, and the named components that it owns at every depth, as far as the filter takes their classes.
    void AddObjects(TComponent* root, const CFilter* filter);
    void AddObjects(const BTL::CComponents& components, const CFilter* filter);

    /// Null when there is none.
    CObject* Find(const UnicodeString& name) const;
    CObject* Find(TObject* obj) const;

    /// Components without an object, and objects without a component, are passed over.
    void ApplyProperties(const BTL::CComponents& components) const;
    /// For each object that both sides have, the properties of `other` that differ.
    void GetDifferenceOf(const CObjects& other, CObjects& result) const;

private:
    std::map<UnicodeString, UTL::GAutoPtr<CObject>> byName_;
    std::vector<UTL::GAutoPtr<CObject>> ordered_;
};

}  // namespace PROP
