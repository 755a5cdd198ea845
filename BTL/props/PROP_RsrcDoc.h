#pragma once

#include "BTL/props/PROP_Document.h"

namespace PROP {

/// What the constructor of a resource document does at once.
enum ERsrcDocSetMode { rdsmNone = 0, rdsmCurrent = 1, rdsmOriginal = 2 };

/// The texts and placement of a component tree. Record the original state right after the tree is built; SetChanges
/// and SaveToFile then store what differs from it. Saving an empty document deletes its file.
class CRsrcDoc : public CComponentDoc {
public:
    CRsrcDoc(TComponent* component, ERsrcDocSetMode mode);
    CRsrcDoc(TComponent* component, bool recordInitial)
        : CRsrcDoc(component, recordInitial ? rdsmOriginal : rdsmNone) {}

    /// Replaces what the filter held.
    virtual void GetFilter(CFilter& filter) const;

    /// The root's own visibility is not recorded, and so never counts as a change.
    void SetOriginalObjects();
    void SetOriginalObjects(const CFilter* filter);
    void GetCurrentObjects(CObjects& objects) const;

    void SetCurrent() { GetCurrentObjects(getObjects()); }
    /// Components that have come or gone do not count. Empty while no original state is recorded.
    void SetChanges();

protected:
    void DoWrite(const UnicodeString& fileName) override;
    /// For the constructor of the class that supplies the filter.
    void SetByMode(ERsrcDocSetMode mode);

private:
    void Collect(CObjects& objects, const CFilter* filter) const;

    CObjects original_;
};

/// The texts alone.
class CRsrcDoc_OnlyText : public CRsrcDoc {
public:
    CRsrcDoc_OnlyText(TComponent* component, ERsrcDocSetMode mode) : CRsrcDoc(component, rdsmNone) { SetByMode(mode); }

    void GetFilter(CFilter& filter) const override;
};

}  // namespace PROP
