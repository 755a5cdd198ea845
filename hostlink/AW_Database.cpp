#include "hostlink/AW_Database.h"

#include <exception>

#include "hostlink/_AW_LinkSupport.h"
#include "platform/db/DataSet.h"

namespace AW {
namespace {

const bool offered = [] {
    ExportDelObject(Entry::DatabaseBase::DelObject);
    RegisterClass<ADatabase>();
    return OfferLinkClass(Entry::Database::NewObject, Entry::Database::DelObject);
}();

}  // namespace

ADatabase::~ADatabase() {
    Release<Host::DatabaseBase::DelLink>();
}

void ADatabase::StartTransaction() {
    Call<Host::DatabaseBase::StartTransaction>();
}

bool ADatabase::GetInTransaction() const {
    return Call<Host::DatabaseBase::GetInTransaction>();
}

void ADatabase::Rollback() {
    Call<Host::DatabaseBase::Rollback>();
}

std::unique_ptr<TDataSet> ADatabase::CreateQuery(const UnicodeString& sql, std::int32_t option) {
    return std::unique_ptr<TDataSet>(Call<Host::DatabaseBase::CreateQuery>(sql, option));
}

CDatabase::CDatabase(THandle handle, ELinkMode mode) : ADatabase(handle, ELinkMode::Adopt) {
    Link<Host::Database::NewLink>(handle, mode, this);
}

CTransaction::CTransaction(ADatabase* database) {
    if (database && !database->GetInTransaction()) {
        database->StartTransaction();
        database_ = database;
    }
}

CTransaction::~CTransaction() noexcept(false) {
    const bool unwinding = std::uncaught_exceptions() > 0;
    try {
        if (database_) {
            database_->Rollback();
        }
    } catch (...) {
        if (!unwinding) {
            throw;
        }
    }
}

}  // namespace AW
