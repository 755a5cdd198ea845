#include "BTL/controls/BTL_CU_Utilities.h"

#include <optional>

#include "BTL/props/PROP_Typinfo.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Application.h"
#include "platform/win/Shell.h"

namespace BTL {
namespace {

constexpr char kUnit[] = "BTL_CU_Utilities";
constexpr int kEnableOwnedLine = 64;
constexpr int kEnableChildrenOfClassLine = 82;
constexpr int kEnableChildrenLine = 97;
constexpr int kDeleteChildrenLine = 158;

constexpr char16_t kVisible[] = u"Visible";
constexpr char16_t kTabVisible[] = u"TabVisible";

/// Empty when the control does not publish it.
std::optional<bool> ReadFlag(TControl* control, const UnicodeString& name) {
    const Variant value = PROP::GetPropValueAsVariant(control, name);
    return VarIsNull(value) ? std::nullopt : std::optional(value.toBool());
}

template <class Components>
void EnableOfClass(const Components& components, TClass cls, bool enable) {
    for (TComponent* component : components) {
        if (auto* control = dynamic_cast<TControl*>(component); control && InheritsFrom(control, cls)) {
            control->setEnabled(enable);
        }
    }
}

/// Freeing one control may free others of the list.
template <class Controls>
void DeleteEachOnce(const Controls& controls) {
    for (TControl* control : std::vector<platform::Weak<TControl>>(controls.begin(), controls.end())) {
        delete control;
    }
}

bool IsHelpFileA(const UnicodeString& extension) {
    return SameText(ExtractFileExt(Application->getHelpFile()), extension);
}

void BrowseHelpFile(const UnicodeString& query) {
    const UnicodeString file = Application->getHelpFile();
    if (UnicodeString browser; ::FindExecutable(file, browser) > kShellErrorLimit) {
        ::ShellExecute({}, browser, UrlCreateFromPath(file) + query);
    }
}

/// Takes the application's help handler away for as long as it lives.
class CBypassHelpHandler {
public:
    CBypassHelpHandler() { Application->setOnHelp(nullptr); }
    CBypassHelpHandler(const CBypassHelpHandler&) = delete;
    CBypassHelpHandler& operator=(const CBypassHelpHandler&) = delete;
    ~CBypassHelpHandler() { Application->setOnHelp(handler_); }

private:
    THelpEvent handler_ = Application->getOnHelp();
};

/// Context 0 is the contents.
void ShowHelp(int context) {
    if (IsHelpFileA(u".HTML")) {
        BrowseHelpFile(context != 0 ? u"?contextid=" + IntToStr(context) : UnicodeString());
    } else if (IsHelpFileA(u".HLP")) {
        const CBypassHelpHandler bypass;
        Application->HelpCommand(context != 0 ? HELP_CONTEXT : HELP_FINDER, context);
    } else {
        Application->HelpContext(context);
    }
}

}  // namespace

void CControls::AddChildrenOf(const TWinControl* parent, TClass cls) {
    if (!parent->getOwner()) {
        return;
    }
    for (TComponent* component : parent->getOwner()->getComponents()) {
        auto* control = dynamic_cast<TControl*>(component);
        if (control && control->getParent() == parent && InheritsFrom(control, cls)) {
            push_back(control);
        }
    }
}

void CControls::AddParentsOf(const CControls& other) {
    // By index, because `other` may be this list.
    for (int i = 0, count = other.getCount(); i < count; ++i) {
        push_back(other[i] ? other[i]->getParent() : nullptr);
    }
}

int CControls::FirstIndexOfByName(const UnicodeString& name) const {
    const auto found = std::ranges::find_if(*this, [&](TControl* item) { return item && item->getName() == name; });
    return found == end() ? -1 : static_cast<int>(found - begin());
}

TControl* CControls::FindFirstByName(const UnicodeString& name) const {
    const int index = FirstIndexOfByName(name);
    return index < 0 ? nullptr : getItem(index);
}

void CControls::AssignIndexToControlTags() const {
    for (int i = 0; i < getCount(); ++i) {
        if (TControl* control = getItem(i)) {
            control->setTag(i);
        }
    }
}

void CControls::DeleteControls() {
    DeleteEachOnce(*this);
    clear();
}

bool InheritsFrom(const TObject* object, TClass cls) {
    return object->InheritsFrom(cls);
}

void EnableControls(TComponent* owner, TClass cls, bool enable) {
    if (UTL::Verify(owner != nullptr, kUnit, kEnableOwnedLine)) {
        EnableOfClass(owner->getComponents(), cls, enable);
    }
}

void DisableControls(TComponent* owner, TClass cls) {
    EnableControls(owner, cls, false);
}

void EnableControlsOf(TWinControl* parent, TClass cls, bool enable) {
    if (UTL::Verify(parent != nullptr, kUnit, kEnableChildrenOfClassLine)) {
        EnableOfClass(parent->getControls(), cls, enable);
    }
}

void EnableControlsOf(TWinControl* parent, bool enable) {
    if (UTL::Verify(parent != nullptr, kUnit, kEnableChildrenLine)) {
        EnableOfClass(parent->getControls(), TControl::Class(), enable);
    }
}

void ShowEnableControl(TControl* control, bool visible, bool enabled) {
    control->setVisible(visible);
    control->setEnabled(enabled);
}

void ShowEnableControl(TControl* control, bool value) {
    ShowEnableControl(control, value, value);
}

TWinControl* FindParentOf(const TControl* control, TClass cls) {
    TWinControl* parent = control->getParent();
    while (parent && !InheritsFrom(parent, cls)) {
        parent = parent->getParent();
    }
    return parent;
}

bool IsRoot(const TControl* control, const TControl* root) {
    return control == root || (control && control->getParent() && IsRoot(control->getParent(), root));
}

void DeleteChildren(TWinControl* parent) {
    if (UTL::Verify(parent != nullptr, kUnit, kDeleteChildrenLine)) {
        DeleteEachOnce(parent->getControls());
    }
}

void DeleteChilds(TWinControl* parent) {
    DeleteChildren(parent);
}

bool IsControlRecursiveVisible(TControl* control) {
    return control && (ReadFlag(control, kVisible) == true || ReadFlag(control, kTabVisible) == true) &&
           (!control->getParent() || IsControlRecursiveVisible(control->getParent()));
}

void ShowControlRecursive(TControl* control) {
    if (!control || !control->getVisible()) {
        return;
    }
    for (TWinControl* parent = control->getParent(); parent; control = parent, parent = parent->getParent()) {
        if (ReadFlag(parent, kVisible) == false && ReadFlag(parent, kTabVisible) != true) {
            return;
        }
        parent->ShowControl(control);
    }
}

void ExecHelp(const TWinControl* control, int helpContext) {
    ShowHelp(helpContext == 0 && control ? control->getHelpContext() : helpContext);
}

void ExecHelpFinder() {
    ShowHelp(0);
}

}  // namespace BTL
