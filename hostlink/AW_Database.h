#pragma once

#include <cstdint>
#include <memory>

#include "hostlink/AW_Link.h"
#include "platform/rtl/Strings.h"

class TDataSet;

namespace AW {

/// The host's connection, for plain SQL. Records go through `CRoDatabase`.
class ADatabase : public ALink {
public:
    /// Links nothing, whatever it is given; that is left to a derived class.
    ADatabase(THandle, ELinkMode) {}
    virtual ~ADatabase();

    void StartTransaction();
    bool GetInTransaction() const;
    void Rollback();
    /// Not yet open; null when the host made none.
    std::unique_ptr<TDataSet> CreateQuery(const UnicodeString& sql, std::int32_t option = 0);
};

class CDatabase : public ADatabase {
public:
    explicit CDatabase(THandle handle = nullptr, ELinkMode mode = ELinkMode::Link);
};

/// Opens a transaction unless one is open, and rolls back the one it opened. It never commits.
class CTransaction {
public:
    explicit CTransaction(ADatabase* database);
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;
    /// Passes on a failure of the rollback, unless another exception is already under way.
    ~CTransaction() noexcept(false);

private:
    ADatabase* database_ = nullptr;
};

}  // namespace AW
