#pragma once

#include "platform/vcl/Component.h"

/// The base of components that translate the form they lie on. It does nothing itself.
class TCTL_i18n : public TComponent {
public:
    DECLARE_CLASS();
    explicit TCTL_i18n(TComponent* owner) : TComponent(owner) {}

    void Execute() { DoExecute(this); }
    void Apply() { DoApply(this); }
    /// Called once the component has been read from a form resource, except in a designer.
    void InsertMenuItems() {}

    void Loaded() override;

protected:
    virtual void DoExecute(TObject* /*sender*/) {}
    virtual void DoSave(TObject* /*sender*/) {}
    virtual void DoApply(TObject* /*sender*/) {}
};
