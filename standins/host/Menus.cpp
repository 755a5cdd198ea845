/*
 * Keeps the add-in's menu entries as trees, each entry tied to an item in the window's menus. A
 * click travels from the item to the frontend, which hands it back to Click, and that calls the
 * add-in. When children are removed, the add-in deletes each one's wrapper before the host frees
 * the entry.
 */
#include "standins/host/Menus.h"

#include "standins/host/Host.h"

namespace host {
namespace {

const MenuEntry& TopOf(const MenuEntry& entry) {
    return entry.parent ? TopOf(*entry.parent) : entry;
}

}  // namespace

MenuEntry::MenuEntry() : item_(platform::Create<TMenuItem>(nullptr)) {
    item_->setOnClick(Bind<&MenuEntry::Clicked>(this));
}

MenuEntry::~MenuEntry() {
    delete item_.get();
}

TMenuItem& MenuEntry::Item() const {
    if (!item_) {
        throw Exception(u"The host's menus are gone.");
    }
    return *item_;
}

void MenuEntry::Clicked(TObject*) {
    Host::Get().GetFrontend().MenuEntryClicked(*this);
}

MenuEntry* Menus::Find(std::int32_t command) const {
    for (MenuEntry* entry : objects_.All<MenuEntry>()) {
        if (entry->command == command && TopOf(*entry).menu != 0) {
            return entry;
        }
    }
    return nullptr;
}

void Menus::Click(const MenuEntry& entry) {
    addIn_.Call(AW::Entry::MenuItem::Click, entry.Wrapper<AW::CMenuItem>());
}

void Menus::Add(MenuEntry& parent, MenuEntry& child) {
    // The last test keeps an entry from becoming its own ancestor, which would make TopOf recurse
    // without end.
    if (child.parent || child.menu != 0 || &TopOf(parent) == &child) {
        ReportMisuse(u"A menu entry can stand in one place only.");
    }
    parent.Item().Add(&child.Item());
    child.parent = &parent;
    parent.children.push_back(&child);
}

void Menus::Remove(MenuEntry& entry) {
    RemoveChildren(entry);
    if (entry.parent) {
        std::erase(entry.parent->children, &entry);
    }
    objects_.Remove(entry.handle);
}

void Menus::RemoveChildren(MenuEntry& parent) {
    // Remove takes the child out of this vector, so the loop ends.
    while (!parent.children.empty()) {
        MenuEntry& child = *parent.children.back();
        addIn_.Call(AW::Entry::MenuItem::DelObject, child.Wrapper<AW::CMenuItem>());
        Remove(child);
    }
}

void Menus::RemoveAllChildren() {
    std::vector<MenuEntry*> tops = objects_.All<MenuEntry>();
    // Only entries without a parent stay listed, as the loop below frees the others.
    std::erase_if(tops, [](const MenuEntry* entry) { return entry->parent; });
    for (MenuEntry* top : tops) {
        RemoveChildren(*top);
    }
}

}  // namespace host
