#pragma once

// Documents keep properties of live components in a file (PROP_IniFile.h), and put them back:
//
//     CFormDoc(form).SetAndWrite(&filter);
//     CFormDoc(freshForm).ReadAndApply();

#include <memory>

#include "BTL/props/PROP_Object.h"

class TForm;
class TMenu;

namespace PROP {

/// The component must outlive its document. An empty file name stands for GetFileName.
class ADocument {
public:
    ADocument(const ADocument&) = delete;
    ADocument& operator=(const ADocument&) = delete;
    virtual ~ADocument() = default;

    TComponent* getComponent() const { return component_; }
    CObjects& getObjects() { return objects_; }
    const CObjects& getObjects() const { return objects_; }
    /// A name that is empty or taken is reported, and the object then belongs to the caller alone.
    UTL::GAutoPtr<CObject> InsertNewObject(const UnicodeString& name);

    virtual UnicodeString GetPath();
    /// "Owner_Name.txt"; without a named owner the bare name, and without a component nothing.
    virtual UnicodeString GetDocName();
    UnicodeString GetFileName() { return GetPath() + GetDocName(); }
    virtual bool Exists(const UnicodeString& fileName);

    /// A write that fails raises, and leaves what was written before it.
    void SaveToFile(const UnicodeString& fileName) { DoWrite(OrOwnFile(fileName)); }
    /// Adds to the objects, so read into a new document.
    void LoadFromFile(const UnicodeString& fileName) { DoRead(OrOwnFile(fileName)); }
    /// Unknown components and properties are passed over. A value that its property cannot take raises, and what
    /// follows it is not applied.
    void Apply() { ApplyProperties(); }

    void SetAndWrite(const CFilter* filter) { SetAndWrite(GetFileName(), filter); }
    void SetAndWrite(const UnicodeString& fileName, const CFilter* filter);
    /// These do nothing without the file.
    void ReadAndApply() { ReadAndApply(GetFileName()); }
    void ReadAndApply(const UnicodeString& fileName);

    /// An empty object of the document's kind.
    virtual UTL::GAutoPtr<CObject> NewObject(const UnicodeString& name) const = 0;
    /// Fills the objects from the live components.
    virtual void SetProperties(const CFilter* filter) = 0;
    virtual void ApplyProperties() = 0;

protected:
    explicit ADocument(TComponent* component) : component_(component) {}

    virtual void DoWrite(const UnicodeString& fileName) = 0;
    virtual void DoRead(const UnicodeString& fileName) = 0;

private:
    UnicodeString OrOwnFile(const UnicodeString& fileName) { return fileName.IsEmpty() ? GetFileName() : fileName; }

    TComponent* component_;
    CObjects objects_;
};

/// Objects in a file of the section format, with no tie to live components.
class CDocument : public ADocument {
public:
    explicit CDocument(TComponent* component = nullptr) : ADocument(component) {}

    UTL::GAutoPtr<CObject> NewObject(const UnicodeString& name) const override { return new CObject(name); }
    void SetProperties(const CFilter*) override {}
    void ApplyProperties() override {}

protected:
    void DoWrite(const UnicodeString& fileName) override;
    void DoRead(const UnicodeString& fileName) override;
};

/// A component with those that it owns, and with those that the windowed controls among them own at every depth.
class CComponentDoc : public CDocument {
public:
    explicit CComponentDoc(TComponent* component);

    void SetProperties(const CFilter* filter) override;
    void ApplyProperties() override;
};

class CFormDoc : public CComponentDoc {
public:
    explicit CFormDoc(TForm* form);

    TForm* getForm() const;
};

/// The captions and short cuts of a menu's named items. Setting it makes a chain with one document, and so one section,
/// for each submenu; reading puts all sections into this one. Set it once, and apply only one that was read.
class CMenuDoc : public ADocument {
public:
    explicit CMenuDoc(TMenu* menu);
    explicit CMenuDoc(UnicodeString section) : ADocument(nullptr), section_(std::move(section)) {}

    UTL::GAutoPtr<CObject> NewObject(const UnicodeString& name) const override { return new CMenuItem(name); }
    /// The filter is not used.
    void SetProperties(const CFilter* filter) override;
    void ApplyProperties() override;

    /// Adds the sub-items, and links the documents of their submenus after `tail`, which moves along.
    void AddMenuItems(TMenuItem* parent, CMenuDoc*& tail);
    /// With its sub-items at every depth.
    void ApplyMenuItem(TMenuItem* item);

protected:
    void DoWrite(const UnicodeString& fileName) override;
    void DoRead(const UnicodeString& fileName) override;

private:
    TMenu* menu_ = nullptr;
    UnicodeString section_;
    std::unique_ptr<CMenuDoc> next_;
};

}  // namespace PROP
