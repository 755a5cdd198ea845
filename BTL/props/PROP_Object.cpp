#include "BTL/props/PROP_Object.h"

#include "BTL/core/UTL_Assert.h"
#include "BTL/forms/BTL_ComponentUtilities.h"
#include "BTL/props/PROP_Filter.h"
#include "BTL/props/PROP_Utilities.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Menus.h"

namespace PROP {
namespace {

constexpr const char* kUnit = "PROP_Object";
constexpr const char16_t* kCaption = u"Caption";
constexpr const char16_t* kShortCut = u"ShortCut";
constexpr char16_t kQuote = u'"';

UnicodeString TakeLine(TStrings* lines, int index) {
    UnicodeString line = lines->getString(index);
    lines->Delete(index);
    return line;
}

bool Takes(const CFilter* filter, TComponent* component) {
    return !filter || filter->IsObjectValid(component);
}

}  // namespace

CObject::CObject(UnicodeString name, const UnicodeString& text) : CObject(std::move(name)) {
    SetProperties(text);
}

CObject::CObject(TObject* obj, const CFilter* filter) {
    CObject::SetProperties(obj, filter);
}

void CObject::SetProperties(TObject* obj, const CFilter* filter) {
    if (auto* component = dynamic_cast<TComponent*>(obj); UTL::Verify(component, kUnit, 88)) {
        name_ = GetComponentName(component);
        properties_.SetProperties(component, filter);
    }
}

void CObject::SetProperties(const UnicodeString& text) {
    TStringList lines;
    if (text.Pos(kQuote) > 0) {
        lines.setCommaText(text);
    } else {
        lines.Add(text);
    }
    properties_.clear();
    AddProperties(&lines);
}

void CObject::AddProperty(const UnicodeString& name, const UnicodeString& value) {
    properties_.AddProperty(name, value);
}

void CObject::AddProperties(TStrings* lines) {
    properties_.AddProperties(lines);
}

void CObject::ApplyProperties(TObject* obj) const {
    properties_.ApplyProperties(obj);
}

UnicodeString CObject::GetPropString() const {
    UnicodeString text;
    for (const CProperty& property : properties_) {
        text += (text.IsEmpty() ? u"" : u",") + property.GetPropString();
    }
    return text;
}

void CObject::GetProperties(CProperties& out) const {
    out = properties_;
}

bool CObject::GetValue(const UnicodeString& name, UnicodeString& value) const {
    const CProperty* property = properties_.FindProperty(name);
    if (property) {
        value = property->Value;
    }
    return property != nullptr;
}

void CObject::GetDifferenceOf(const CObject& other, CProperties& result) const {
    CProperties ours;
    CProperties theirs;
    GetProperties(ours);
    other.GetProperties(theirs);
    ours.GetDifferenceOf(theirs, result);
}

ACaptionProp::ACaptionProp(UnicodeString name, const UnicodeString& text) : ACaptionProp(std::move(name)) {
    SetProperties(text);
}

void ACaptionProp::AddProperty(const UnicodeString& name, const UnicodeString& value) {
    if (name == kCaption) {
        caption_ = value;
    } else {
        CObject::AddProperty(name, value);
    }
}

void ACaptionProp::AddProperties(TStrings* lines) {
    if (lines->getCount() > 0) {
        caption_ = TakeLine(lines, 0);
    }
    CObject::AddProperties(lines);
}

UnicodeString ACaptionProp::GetPropString() const {
    const UnicodeString rest = CObject::GetPropString();
    return AnsiQuotedStr(caption_, kQuote) + (rest.IsEmpty() ? rest : u',' + rest);
}

void ACaptionProp::GetProperties(CProperties& out) const {
    CObject::GetProperties(out);
    out.AddProperty(kCaption, caption_);
}

CMenuItem::CMenuItem(UnicodeString name, const UnicodeString& text) : CMenuItem(std::move(name)) {
    SetProperties(text);
}

CMenuItem::CMenuItem(TMenuItem* item) : CMenuItem(item ? item->getName() : UnicodeString()) {
    SetMenuItemProperties(item);
}

void CMenuItem::SetMenuItemProperties(TMenuItem* item) {
    if (UTL::Verify(item, kUnit, 259)) {
        caption_ = item->getCaption();
        shortCut_ = ShortCutToText(item->getShortCut());
    }
}

void CMenuItem::SetProperties(TObject* obj, const CFilter* filter) {
    if (auto* item = dynamic_cast<TMenuItem*>(obj)) {
        SetMenuItemProperties(item);
    }
    properties_.AddProperties(obj, filter);
}

void CMenuItem::AddProperty(const UnicodeString& name, const UnicodeString& value) {
    if (name == kShortCut) {
        shortCut_ = value;
    } else {
        ACaptionProp::AddProperty(name, value);
    }
}

void CMenuItem::AddProperties(TStrings* lines) {
    if (lines->getCount() == 2) {
        shortCut_ = TakeLine(lines, 1);
    }
    ACaptionProp::AddProperties(lines);
}

void CMenuItem::ApplyProperties(TObject* obj) const {
    if (!UTL::Verify(!caption_.IsEmpty(), kUnit, 285)) {
        return;
    }
    if (auto* item = dynamic_cast<TMenuItem*>(obj)) {
        item->setCaption(caption_);
        const TShortCut shortCut = shortCut_ == u"-" ? 0 : TextToShortCut(shortCut_);
        if (shortCut != 0 || shortCut_.IsEmpty()) {
            item->setShortCut(shortCut);
        }
    }
    ACaptionProp::ApplyProperties(obj);
}

UnicodeString CMenuItem::GetPropString() const {
    const UnicodeString text = ACaptionProp::GetPropString();
    return shortCut_.IsEmpty() ? text : text + u',' + AnsiQuotedStr(shortCut_, kQuote);
}

void CMenuItem::GetProperties(CProperties& out) const {
    ACaptionProp::GetProperties(out);
    out.AddProperty(kShortCut, shortCut_);
}

void CObjects::AddObject(const UTL::GAutoPtr<CObject>& obj) {
    if (!UTL::Verify(obj.get(), kUnit, 336) ||
        !UTL::Verify(!obj->getName().IsEmpty(), kUnit, 337, "Object Name is empty.")) {
        return;
    }
    if (byName_.emplace(obj->getName(), obj).second) {
        ordered_.push_back(obj);
    } else {
        UTL::THROW_XAssert((u"Ambiguous Object : " + obj->getName()).c_str(), kUnit, 338);
    }
}

void CObjects::AddObjects(TComponent* root, const CFilter* filter) {
    if (Takes(filter, root)) {
        AddObject(root, filter);
    }
    AddObjects(BTL::CComponents(root), filter);
}

void CObjects::AddObjects(const BTL::CComponents& components, const CFilter* filter) {
    for (TComponent* component : components) {
        if (!component->getName().IsEmpty() && Takes(filter, component)) {
            AddObject(component, filter);
        }
    }
}

CObject* CObjects::Find(const UnicodeString& name) const {
    const auto found = byName_.find(name);
    if (found == byName_.end()) {
        return nullptr;
    }
    UTL::Verify(found->second->getName() == name, kUnit, 417);
    return found->second.get();
}

CObject* CObjects::Find(TObject* obj) const {
    return Find(GetComponentName(dynamic_cast<TComponent*>(obj)));
}

void CObjects::ApplyProperties(const BTL::CComponents& components) const {
    // Setting a property may fire an event whose handler frees components further down the list.
    const std::vector<platform::Weak<TComponent>> targets(components.begin(), components.end());
    for (TComponent* component : targets) {
        if (const CObject* object = component ? Find(component) : nullptr) {
            object->ApplyProperties(component);
        }
    }
}

void CObjects::GetDifferenceOf(const CObjects& other, CObjects& result) const {
    CObjects difference;
    for (const auto& ours : ordered_) {
        CProperties changed;
        if (const CObject* theirs = other.Find(ours->getName())) {
            ours->GetDifferenceOf(*theirs, changed);
        }
        if (!changed.empty()) {
            difference.AddObject(new CObject(ours->getName(), std::move(changed)));
        }
    }
    result = std::move(difference);
}

}  // namespace PROP
