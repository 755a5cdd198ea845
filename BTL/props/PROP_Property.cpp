#include "BTL/props/PROP_Property.h"

#include <algorithm>

#include "BTL/props/PROP_CPropList.h"
#include "BTL/props/PROP_Filter.h"
#include "BTL/props/PROP_Typinfo.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Component.h"

namespace PROP {
namespace {

struct Keyword {
    const char16_t* text;
    const char16_t* name;
    bool value;
};

constexpr Keyword kKeywords[] = {
    {u"visible", u"Visible", true},   {u"invisible", u"Visible", false}, {u"readonly", u"ReadOnly", true},
    {u"required", u"Required", true}, {u"active", u"Active", true},      {u"inactive", u"Active", false},
};

constexpr const char16_t* kTrue = u"true";
constexpr const char16_t* kFalse = u"false";

}  // namespace

void CProperty::SetProperty(const UnicodeString& name, TObject* obj) {
    *this = {name, GetPropValueAsString(obj, name, false)};
}

void CProperty::SetProperty(const UnicodeString& text) {
    if (const int bracket = text.Pos(u'(')) {
        *this = {text.SubString(1, bracket - 1), text.SubString(bracket + 1, text.Length() - bracket - 1)};
    } else if (const int equals = text.Pos(u'=')) {
        *this = {text.SubString(1, equals - 1), text.SubString(equals + 1)};
    } else if (const auto* keyword = std::ranges::find(kKeywords, text, &Keyword::text);
               keyword != std::end(kKeywords)) {
        *this = {keyword->name, keyword->value ? kTrue : kFalse};
    }
}

UnicodeString CProperty::GetPropString() const {
    // A keyword reads as "true", a live object as "True".
    const bool isTrue = SameText(Value, kTrue);
    for (const Keyword& keyword : kKeywords) {
        if (Name == keyword.name && isTrue == keyword.value) {
            return keyword.text;
        }
    }
    return Name + u'(' + Value + u')';
}

void CProperty::ApplyProperty(TObject* obj) const {
    UnicodeString lastName;
    TObject* owner = GetPropPathOwner(obj, Name, lastName);
    if (auto* collection = dynamic_cast<TCollection*>(owner); collection && lastName != Name) {
        SetItemPropValuesFromString(collection, lastName, Value);
    } else if (const TPropInfo* info = owner ? GetPropInfo(owner, lastName) : nullptr; info && info->Stored) {
        SetPropValueFromString(owner, info, Value);
    }
}

const CProperty* CProperties::FindProperty(const UnicodeString& name) const {
    const auto found = std::ranges::find(items_, name, &CProperty::Name);
    return found == items_.end() ? nullptr : &*found;
}

void CProperties::DeleteProperty(const UnicodeString& name) {
    if (const auto found = std::ranges::find(items_, name, &CProperty::Name); found != items_.end()) {
        items_.erase(found);
    }
}

void CProperties::SetProperty(const UnicodeString& name, const UnicodeString& value) {
    if (const auto found = std::ranges::find(items_, name, &CProperty::Name); found != items_.end()) {
        found->Value = value;
    } else {
        AddProperty(name, value);
    }
}

void CProperties::AddProperties(const TStrings* lines) {
    for (const UnicodeString& line : lines->ToStringArray()) {
        items_.emplace_back(line);
    }
}

void CProperties::GetProperties(TStrings* lines) const {
    lines->Clear();
    for (const CProperty& property : items_) {
        lines->Add(property.ToString());
    }
}

void CProperties::DoAddProperties(TObject* obj, const UnicodeString& prefix, const CFilter* filter) {
    AddNested(obj, prefix, filter, {});
}

void CProperties::AddNested(TObject* obj, const UnicodeString& prefix, const CFilter* filter,
                            std::vector<TObject*> holders) {
    // Components may refer to each other in a circle.
    if (!obj || std::ranges::count(holders, obj) > 0) {
        return;
    }
    holders.push_back(obj);

    const UnicodeString head = prefix.IsEmpty() ? prefix : prefix + u'.';
    for (const TPropInfo* info : CPropList(obj, filter)) {
        if (!info->Stored) {
            continue;
        }
        const UnicodeString path = head + info->Name;
        if (info->PropType.Kind != tkClass) {
            AddProperty(path, GetPropValueAsString(obj, info, false));
            continue;
        }
        TObject* held = GetObjectProp(obj, info);
        if (const auto* lines = dynamic_cast<TStrings*>(held)) {
            AddProperty(path, u'[' + lines->getCommaText() + u']');
        } else if (auto* collection = dynamic_cast<TCollection*>(held)) {
            DoAddProperties(collection, path, filter);
        } else {
            AddNested(held, path, filter, holders);
        }
    }
}

void CProperties::DoAddProperties(TCollection* coll, const UnicodeString& prefix, const CFilter* filter) {
    if (!coll || !filter) {
        return;
    }
    for (const UnicodeString& name : filter->ItemPropertyNames) {
        if (UnicodeString values; GetItemPropValuesAsString(coll, name, values)) {
            AddProperty(prefix + u'.' + name, values);
        }
    }
}

void CProperties::SetProperties(TObject* obj, const CFilter* filter) {
    clear();
    AddProperties(obj, filter);
}

void CProperties::ApplyProperties(TObject* obj) const {
    for (const CProperty& property : items_) {
        property.ApplyProperty(obj);
    }
}

void CProperties::GetDifferenceOf(const CProperties& other, CProperties& result) const {
    CProperties difference;
    for (const CProperty& property : items_) {
        if (const CProperty* theirs = other.FindProperty(property.Name); theirs && theirs->Value != property.Value) {
            difference.AddProperty(*theirs);
        }
    }
    result = std::move(difference);
}

}  // namespace PROP
