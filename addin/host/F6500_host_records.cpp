#include "addin/host/F6500_host_records.h"

#include <exception>

#include "addin/base/F6500_messages.h"
#include "addin_base/AWU_AddIn.h"

namespace F6500 {
namespace {

constexpr char16_t kExplainedMark[] = u"TESMARO-AddIn:";

/// Carries the name when the id file lacks the text or its placeholder.
constexpr char16_t kChosenRecordGoneText[] =
    u"\"%1\" was chosen in the review and is no longer in the database. Nothing was stored. Choose again and import "
    u"once more.";

}  // namespace

namespace {

/// Rolls the transaction back when `work` fails, and passes the failure on.
void RollBackOnFailure(AW::CRoDatabase& database, const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        const std::exception_ptr cause = std::current_exception();
        try {
            database.Rollback();
        } catch (const Exception&) {
            // Some errors end the transaction by themselves. The user needs the cause.
        }
        std::rethrow_exception(cause);
    }
}

}  // namespace

void Transact(AW::CRoDatabase& database, const std::function<void()>& write) {
    database.StartTransaction();
    try {
        RollBackOnFailure(database, [&] {
            write();
            database.Commit();
        });
    } catch (const CChosenRecordGone&) {
        throw;
    } catch (const Exception& error) {
        // The heading of an unknown error does not say that the whole write was rolled back.
        if (!IsExplained(error)) {
            throw;
        }
        throw Exception(error.getMessage() + u"\n" + Text(EIDS::MsgNothingStored));
    }
}

void ReadInOneTransaction(AW::CRoDatabase& database, const std::function<void()>& read) {
    database.StartTransaction();
    RollBackOnFailure(database, read);
    database.Rollback();
}

AW::ARoObject& Create(AW::CRoDatabase& database, int classId) {
    AW::ARoObject* const record = database.CreateRecord(classId);
    if (!record) {
        throw Exception(Text(EIDS::MsgRecordNotSaved));
    }
    return *record;
}

void RaiseChosenRecordGone(const UnicodeString& name) {
    // Marked as explained, for the steps that pass on what names its action.
    throw CChosenRecordGone(UnicodeString(kExplainedMark) + u"\n" +
                            TextWithList(EIDS::MsgChosenRecordGone, kChosenRecordGoneText, name));
}

std::int64_t ReportRefusal(std::int64_t insertedId) {
    if (insertedId == 0) {
        AWU::gAddIn->ShowLastError();
    }
    return insertedId;
}

void SaveChange(AW::CRoDatabase& database, int table, AW::ARoObject* record) {
    if (!record->Save() && HasTableRight2(table, database)) {
        throw Exception(Text(EIDS::MsgRecordNotSaved));
    }
}

void RaiseExplained(const UnicodeString& action) {
    throw Exception(UnicodeString(kExplainedMark) + u"\nUnknown error while " + action + u":\n" +
                    platform::CurrentExceptionMessage());
}

bool IsExplained(const Exception& error) {
    return error.getMessage().Contains(kExplainedMark);
}

}  // namespace F6500
