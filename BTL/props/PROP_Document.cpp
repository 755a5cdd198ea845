#include "BTL/props/PROP_Document.h"

#include "BTL/config/BTL_IniFile.h"
#include "BTL/core/UTL_Assert.h"
#include "BTL/forms/BTL_ComponentUtilities.h"
#include "BTL/props/PROP_IniFile.h"
#include "BTL/system/BTL_Paths.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/win/Files.h"

namespace PROP {
namespace {

constexpr const char* kUnit = "PROP_Document";

BTL::CComponents ComponentsOf(TComponent* root) {
    return {root, TWinControl::Class()};
}

}  // namespace

UTL::GAutoPtr<CObject> ADocument::InsertNewObject(const UnicodeString& name) {
    const UTL::GAutoPtr<CObject> object = NewObject(name);
    objects_.AddObject(object);
    return object;
}

UnicodeString ADocument::GetPath() {
    return BTL::GetUserDataPath() + u"i18n\\";
}

UnicodeString ADocument::GetDocName() {
    if (!component_) {
        return {};
    }
    const TComponent* owner = component_->getOwner();
    const bool hasNamedOwner = owner && !owner->getName().IsEmpty();
    return hasNamedOwner ? owner->getName() + u'_' + component_->getName() + u".txt" : component_->getName();
}

bool ADocument::Exists(const UnicodeString& fileName) {
    return FileExists(OrOwnFile(fileName));
}

void ADocument::SetAndWrite(const UnicodeString& fileName, const CFilter* filter) {
    SetProperties(filter);
    SaveToFile(fileName);
}

void ADocument::ReadAndApply(const UnicodeString& fileName) {
    if (Exists(fileName)) {
        LoadFromFile(fileName);
        Apply();
    }
}

void CDocument::DoWrite(const UnicodeString& fileName) {
    CSectionFormatIniFile(this, fileName).Write();
}

void CDocument::DoRead(const UnicodeString& fileName) {
    CSectionFormatIniFile(this, fileName).Read();
}

CComponentDoc::CComponentDoc(TComponent* component) : CDocument(component) {
    UTL::Verify(component, kUnit, 165);
}

void CComponentDoc::SetProperties(const CFilter* filter) {
    getObjects().clear();
    if (TComponent* root = getComponent()) {
        getObjects().AddObject(root, filter);
        getObjects().AddObjects(ComponentsOf(root), filter);
    }
}

void CComponentDoc::ApplyProperties() {
    TComponent* root = getComponent();
    if (!root) {
        return;
    }
    // A nested frame is stored under its name path; a file that was written elsewhere may have its bare name.
    const CObject* own = getObjects().Find(root);
    if (!own) {
        own = getObjects().Find(root->getName());
    }
    if (own) {
        own->ApplyProperties(root);
    }
    getObjects().ApplyProperties(ComponentsOf(root));
}

CFormDoc::CFormDoc(TForm* form) : CComponentDoc(form) {}

TForm* CFormDoc::getForm() const {
    return static_cast<TForm*>(getComponent());
}

CMenuDoc::CMenuDoc(TMenu* menu) : ADocument(menu), menu_(menu), section_(u"MAIN_MENU_ITEMS") {
    UTL::Verify(menu, kUnit, 234);
}

void CMenuDoc::SetProperties(const CFilter*) {
    if (menu_) {
        CMenuDoc* tail = this;
        AddMenuItems(menu_->getItems(), tail);
    }
}

void CMenuDoc::AddMenuItems(TMenuItem* parent, CMenuDoc*& tail) {
    for (TMenuItem* item : parent->getItems()) {
        if (item->getName().IsEmpty()) {
            continue;
        }
        getObjects().AddObject(new CMenuItem(item));
        if (item->getCount() > 0) {
            tail->next_ = std::make_unique<CMenuDoc>(item->getName());
            tail = tail->next_.get();
            tail->AddMenuItems(item, tail);
        }
    }
}

void CMenuDoc::ApplyProperties() {
    if (!UTL::Verify(!next_, kUnit, 275) || !menu_) {
        return;
    }
    // No more top-level items are visited than there are objects, whatever their names.
    const std::vector<TMenuItem*>& items = menu_->getItems()->getItems();
    for (std::size_t i = 0; i < items.size() && i < getObjects().size(); ++i) {
        ApplyMenuItem(items[i]);
    }
}

void CMenuDoc::ApplyMenuItem(TMenuItem* item) {
    if (const CObject* object = getObjects().Find(item->getName())) {
        object->ApplyProperties(item);
    }
    for (TMenuItem* subItem : item->getItems()) {
        ApplyMenuItem(subItem);
    }
}

void CMenuDoc::DoWrite(const UnicodeString& fileName) {
    for (CMenuDoc* level = this; level; level = level->next_.get()) {
        CKeyFormatIniFile(level, fileName, level->section_).Write();
    }
}

void CMenuDoc::DoRead(const UnicodeString& fileName) {
    TStringList sections;
    BTL::CSectionReader(fileName).GetAllSections(&sections);
    // The keys of the header become objects too.
    for (const UnicodeString& section : sections.ToStringArray()) {
        CKeyFormatIniFile(this, fileName, section).Read();
    }
}

}  // namespace PROP
