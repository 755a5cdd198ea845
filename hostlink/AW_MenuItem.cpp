#include "hostlink/AW_MenuItem.h"

#include <memory>

#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

const bool offered = [] {
    JV::Export<&CMenuItem::Click>(Entry::MenuItem::Click);
    return OfferLinkClass(Entry::MenuItem::NewObject, Entry::MenuItem::DelObject);
}();

}  // namespace

CMenuItem::CMenuItem(THandle handle, ELinkMode mode) {
    Link<Host::MenuItem::NewLink>(handle, mode, this);
}

CMenuItem::~CMenuItem() {
    Release<Host::MenuItem::DelLink>();
}

CMenuItem* CMenuItem::Create(ACommandReceiver* receiver, std::int32_t command, const UnicodeString& caption,
                             std::int32_t menu, std::int32_t position) {
    auto item = std::make_unique<CMenuItem>(nullptr, ELinkMode::Link);
    item->receiver_ = receiver;
    item->SetCommand(command);
    item->SetCaption(caption);
    if (menu != 0 && position != 0) {
        item->InsertIn(menu, position);
    }
    return item.release();
}

CMenuItem* CMenuItem::AddNew(ACommandReceiver* receiver, std::int32_t command, const UnicodeString& caption) {
    std::unique_ptr<CMenuItem> child(Create(receiver, command, caption, 0, 0));
    Add(*child);
    return child.release();
}

void CMenuItem::Delete(CMenuItem* item) noexcept {
    try {
        if (item && !item->GetOwner()) {
            delete item;
        }
    } catch (...) {
        // Menus are torn down while the module unloads, where nobody could catch it.
    }
}

void CMenuItem::InsertIn(std::int32_t menu, std::int32_t position) {
    Call<Host::MenuItem::InsertIn>(menu, position);
}

void CMenuItem::Add(const CMenuItem& child) {
    Call<Host::MenuItem::Add>(child.GetHandle());
}

TMenuItem* CMenuItem::GetMenuItem() const {
    return Call<Host::MenuItem::GetMenuItem>();
}

void* CMenuItem::GetOwner() const {
    return Call<Host::MenuItem::GetOwner>();
}

void CMenuItem::SetCommand(std::int32_t command) {
    Call<Host::MenuItem::SetCommand>(command);
}

std::int32_t CMenuItem::GetCommand() const {
    return Call<Host::MenuItem::GetCommand>();
}

void CMenuItem::SetCaption(const UnicodeString& caption) {
    Call<Host::MenuItem::SetCaption>(caption.c_str());
}

void CMenuItem::SetEnabled(bool enabled) {
    Call<Host::MenuItem::SetEnabled>(enabled);
}

void CMenuItem::Click() {
    if (receiver_) {
        receiver_->OnClick(this, GetCommand());
    }
}

}  // namespace AW
