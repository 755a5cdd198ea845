#pragma once

#include <cstdint>
#include <vector>

#include "platform/vcl/Menus.h"
#include "standins/host/AddInLink.h"
#include "standins/host/Objects.h"

namespace host {

/// One of the add-in's menu entries. The add-in ends those at the top, and the host their children.
struct MenuEntry : Object {
    MenuEntry();
    ~MenuEntry() override;

    /// Raises once the window has taken the item with it.
    TMenuItem& Item() const;

    std::int32_t command = 0;
    /// Where it was inserted; 0 when it was not.
    std::int32_t menu = 0;
    std::int32_t position = 0;
    MenuEntry* parent = nullptr;
    std::vector<MenuEntry*> children;

private:
    void Clicked(TObject* sender);

    platform::Weak<TMenuItem> item_;
};

class Menus {
public:
    Menus(Objects& objects, AddInLink& addIn) : objects_(objects), addIn_(addIn) {}

    /// The first entry with this command that a user can reach, or null.
    MenuEntry* Find(std::int32_t command) const;
    /// Runs the entry's command in the add-in, and passes its exceptions on.
    void Click(const MenuEntry& entry);

    void Add(MenuEntry& parent, MenuEntry& child);
    /// Leaves the entry's own wrapper to the add-in.
    void Remove(MenuEntry& entry);
    /// For before the module is unloaded, when it can no longer be called.
    void RemoveAllChildren();

private:
    void RemoveChildren(MenuEntry& parent);

    Objects& objects_;
    AddInLink& addIn_;
};

}  // namespace host
