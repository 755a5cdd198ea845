#pragma once

#include <cstdint>

#include "standins/host/Schema.h"

class TDataSet;

namespace host {

struct MenuEntry;

/// What the host needs of its window. As it stands it is the host without one.
class Frontend {
public:
    virtual ~Frontend() = default;

    /// The first column of the row that the user picks from the open data set, or 0. Here: of the first row.
    virtual std::int64_t Choose(const RecordClass& table, TDataSet& rows);
    virtual void PlaceMenuEntry(MenuEntry& /*entry*/) {}
    virtual void MenuEntryClicked(MenuEntry& /*entry*/) {}
    virtual void TableChanged(std::int32_t /*classId*/) {}
    virtual void ShowProbing(const UnicodeString& /*port*/, const UnicodeString& /*device*/) {}
};

}  // namespace host
