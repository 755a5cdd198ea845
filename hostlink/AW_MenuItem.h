#pragma once

#include <cstdint>

#include "hostlink/AW_Link.h"
#include "platform/rtl/Strings.h"

class TMenuItem;

namespace AW {

class CMenuItem;

/// Receives the clicks on the menu entries that were made for it.
class ACommandReceiver {
public:
    virtual ~ACommandReceiver() = default;

    virtual void OnCommand(std::int32_t /*command*/) {}
    virtual void OnClick(CMenuItem* /*item*/, std::int32_t command) { OnCommand(command); }
};

/// One entry of the host's menus.
class CMenuItem : public ALink {
public:
    /// Such a wrapper has no receiver, and ignores clicks.
    CMenuItem(THandle handle, ELinkMode mode);
    virtual ~CMenuItem();

    /// A new entry, which stays outside the host's menus when `menu` or `position` is 0. End it with `Delete`.
    static CMenuItem* Create(ACommandReceiver* receiver, std::int32_t command, const UnicodeString& caption,
                             std::int32_t menu, std::int32_t position);
    /// A new entry of this one's submenu. The host ends it with its parent.
    CMenuItem* AddNew(ACommandReceiver* receiver, std::int32_t command, const UnicodeString& caption);
    /// Destroys the entry, null allowed, unless it has an owner in the host.
    static void Delete(CMenuItem* item) noexcept;

    void InsertIn(std::int32_t menu, std::int32_t position);
    void Add(const CMenuItem& child);
    /// Owned by the host; null when it gives none.
    TMenuItem* GetMenuItem() const;
    void* GetOwner() const;
    void SetCommand(std::int32_t command);
    std::int32_t GetCommand() const;
    void SetCaption(const UnicodeString& caption);
    void SetEnabled(bool enabled);

    /// Passes the entry's command, as the host now has it, to the receiver.
    void Click();

private:
    ACommandReceiver* receiver_ = nullptr;
};

}  // namespace AW
