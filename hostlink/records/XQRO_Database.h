#pragma once

#include <cstdint>

#include "hostlink/AW_RO_Database.h"

namespace XQRO {

/// The host's database, with an object of its own class for every record and list.
class AwCDatabase : public AW::CRoDatabase {
public:
    explicit AwCDatabase(AW::THandle handle = nullptr) : CRoDatabase(handle, AW::ELinkMode::Link) {}

    AW::ARoObject* CreateObject(std::int32_t classId) override;
};

}  // namespace XQRO
