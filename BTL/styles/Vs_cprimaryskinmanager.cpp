/*
 * Keeps one skin name and pushes it into each look-and-feel object that has subscribed.
 * Subscribing applies the current name at once and enters the object in a shared set, which
 * SetSkin walks at a later change. The objects in turn hold the module's listener, through which
 * they report their own end, so the two sides have to be undone together.
 */
#include "BTL/styles/Vs_cprimaryskinmanager.h"

#include <set>

#include "BTL/styles/Vs_cskinmanager.h"

namespace VclStyles {
namespace {

using CLookAndFeelSet = std::set<TcxLookAndFeel*>;

/// Holds the subscribers, and hears of their end.
class TLookAndFeelListener final : public IcxLookAndFeelNotificationListener {
public:
    /// A subscriber may outlive the module, and must then not call into it.
    ~TLookAndFeelListener() {
        for (TcxLookAndFeel* subscriber : ChangeListener) {
            subscriber->RemoveChangeListener(this);
        }
    }

    void MasterLookAndFeelChanged(TcxLookAndFeel* /*sender*/) override {}
    // Without this, the next SetSkin would call into a freed object.
    void MasterLookAndFeelDestroying(TcxLookAndFeel* sender) override { ChangeListener.erase(sender); }

    CLookAndFeelSet ChangeListener;
};

TLookAndFeelListener& LookAndFeelListener() {
    static TLookAndFeelListener listener;
    return listener;
}

}  // namespace

UnicodeString CPrimarySkinManager::SkinName;

void CPrimarySkinManager::SubscribeLookAndFeel(TcxLookAndFeel* lookAndFeel) {
    const TComponent* owner = lookAndFeel ? lookAndFeel->getOwner() : nullptr;
    if (!owner || owner->getComponentState().Contains(csDesigning)) {
        return;
    }
    // The bracket makes the name and the native flag one change for the control. The native style
    // has to be off for a skin to show.
    lookAndFeel->BeginUpdate();
    lookAndFeel->setSkinName(SkinName);
    lookAndFeel->setNativeStyle(false);
    lookAndFeel->EndUpdate();

    LookAndFeelListener().ChangeListener.insert(lookAndFeel);
    lookAndFeel->AddChangeListener(&LookAndFeelListener());
}

void CPrimarySkinManager::UnsubscribeLookAndFeel(TcxLookAndFeel* lookAndFeel) {
    // An object that is not in the set, null included, erases nothing and is not touched. A second
    // call therefore does nothing.
    if (LookAndFeelListener().ChangeListener.erase(lookAndFeel) > 0) {
        lookAndFeel->RemoveChangeListener(&LookAndFeelListener());
    }
}

void CPrimarySkinManager::SetSkin(const UnicodeString& name) {
    // The name starts empty, so setting the empty name first also ends here.
    if (name == SkinName) {
        return;
    }
    CSkinManager::RegisterSkins();
    SkinName = name;
    for (TcxLookAndFeel* subscriber : LookAndFeelListener().ChangeListener) {
        subscriber->setSkinName(name);
    }
}

int CPrimarySkinManager::GetSkinNames(TStrings* list) {
    CSkinManager::GetSkinNames(list);
    return GetSkinIndex(list);
}

int CPrimarySkinManager::GetSkinIndex(const TStrings* list) {
    return SkinName.IsEmpty() ? -1 : list->IndexOf(SkinName);
}

}  // namespace VclStyles
