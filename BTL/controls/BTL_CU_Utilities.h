#pragma once

#include "BTL/core/UTL_SV_GSimpleVector.h"
#include "platform/vcl/Controls.h"

namespace BTL {

/// Controls that it does not own.
class CControls : public UTL::GSimpleVector<TControl*> {
public:
    /// The children of this class that have the same owner as their parent.
    void AddChildrenOf(const TWinControl* parent, TClass cls);
    /// One for each control, also where it is null or repeats.
    void AddParentsOf(const CControls& other);

    /// The name is compared exactly. -1 and null when there is none.
    int FirstIndexOfByName(const UnicodeString& name) const;
    TControl* FindFirstByName(const UnicodeString& name) const;

    void AssignIndexToControlTags() const;
    void SetParents(TWinControl* parent) { ForEach(&TControl::setParent, parent); }
    void Hide() { ForEach(&TControl::Hide); }
    void Show() { ForEach(&TControl::Show); }
    void BringToFront() { ForEach(&TControl::BringToFront); }
    void SendToBack() { ForEach(&TControl::SendToBack); }
    void setEnabled(bool value) { ForEach(&TControl::setEnabled, value); }
    void setVisible(bool value) { ForEach(&TControl::setVisible, value); }
    /// Frees each control once, also one that is listed twice or lies in another, and empties the list.
    void DeleteControls();

private:
    template <class... Arguments>
    void ForEach(void (TControl::*operation)(Arguments...), Arguments... arguments) {
        for (TControl* control : *this) {
            if (control) {
                (control->*operation)(arguments...);
            }
        }
    }
};

bool InheritsFrom(const TObject* object, TClass cls);

/// These two work on the controls that `owner` owns.
void EnableControls(TComponent* owner, TClass cls, bool enable);
void DisableControls(TComponent* owner, TClass cls);
/// These two work on the direct children.
void EnableControlsOf(TWinControl* parent, TClass cls, bool enable);
void EnableControlsOf(TWinControl* parent, bool enable);
void ShowEnableControl(TControl* control, bool visible, bool enabled);
void ShowEnableControl(TControl* control, bool value);

/// The nearest ancestor of this class, or null.
TWinControl* FindParentOf(const TControl* control, TClass cls);
/// Whether `root` is the control or one of its ancestors.
bool IsRoot(const TControl* control, const TControl* root);
void DeleteChildren(TWinControl* parent);
void DeleteChilds(TWinControl* parent);

/// Whether the control and each of its ancestors is visible, or is a page with a visible tab.
bool IsControlRecursiveVisible(TControl* control);
/// Turns to the pages that a visible control lies on, unless its parent is hidden and has no tab.
void ShowControlRecursive(TControl* control);

/// Opens the application's help at the context, or else at that of the control, or else at its contents.
void ExecHelp(const TWinControl* control, int helpContext);
void ExecHelpFinder();

}  // namespace BTL
