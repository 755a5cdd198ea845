#pragma once

#include <cstdint>
#include <vector>

#include "hostlink/AW_MenuItem.h"

namespace F6500 {

/// The commands of the add-in's menu entries.
enum ECommand : std::int32_t {
    kCmdImportFromTester = 200,
    kCmdImportFromFile = 201,
    kCmdImportFromFlkFile = 202,
    kCmdTypesFromTester = 203,
    kCmdTypesFromFile = 204,
    kCmdSubmenu = 205,
    kCmdInfo = 206,
    kCmdHelp = 207,
    kCmdManual = 208,
    kCmdOptions = 210,
};

/// The add-in's entries in the host's menus, and their commands other than the imports.
class CCmdReceiver : public AW::ACommandReceiver {
public:
    ~CCmdReceiver() override;

    /// Adds one set of entries at each call. Host errors pass on.
    void Install();
    /// Ignores an unknown command, and never raises.
    void OnCommand(std::int32_t command) override;

private:
    AW::CMenuItem* AddEntry(ECommand command, const UnicodeString& caption, std::int32_t menu, std::int32_t position);
    void AddSubmenu(const UnicodeString& caption, std::int32_t menu);
    void EnableDocuments(bool hasHelp);

    std::vector<AW::CMenuItem*> topLevelEntries_;
    // The host ends these with their submenus.
    std::vector<AW::CMenuItem*> manualEntries_;
    std::vector<AW::CMenuItem*> helpEntries_;
};

}  // namespace F6500
