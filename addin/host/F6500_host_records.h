#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "addin/base/F6500_utilities.h"
#include "hostlink/AW_RO_Database.h"
#include "hostlink/records/XQRO_Classes.h"
#include "platform/db/Field.h"
#include "platform/rtl/Exceptions.h"

// What the steps that write to the host share.

namespace F6500 {

using XQRO::GRef;

/// Every table has its id in this field.
inline constexpr int kIdField = 0;

/// A report's FINAL_RSLT.
enum EFinalResult : std::int64_t {
    kReportPassed = 0,
    kReportInconclusive = 1,
    kReportPassedWithRemarks = 2,
    kReportFailed = 3,
};

/// Commits all that `write` does, or rolls it back and passes the exception on.
void Transact(AW::CRoDatabase& database, const std::function<void()>& write);
/// Runs the host's searches in one transaction, so that the host takes its locks once rather than for every search.
/// Nothing is written: the transaction is rolled back, which leaves no commit that the host would count as a write.
void ReadInOneTransaction(AW::CRoDatabase& database, const std::function<void()>& read);

/// The record of `T` with this value in this field, or null.
template <class T, class Value>
GRef<T> Load(AW::CRoDatabase& database, int fieldNo, const Value& value) {
    return database.LoadRecord(T::kClassId, AW::CRoKey(value), AW::CRoFieldNos(fieldNo));
}

/// The same, but an error gives null too. Not for use inside a write, where an error must end the transaction.
template <class T, class Value>
GRef<T> LoadForDisplay(AW::CRoDatabase& database, int fieldNo, const Value& value) {
    try {
        return Load<T>(database, fieldNo, value);
    } catch (const Exception&) {
        return nullptr;
    }
}

/// What a write raises for a record that the review chose and that is gone. It is no unknown error: every step passes
/// it on as it stands.
class CChosenRecordGone : public Exception {
public:
    using Exception::Exception;
};

[[noreturn]] void RaiseChosenRecordGone(const UnicodeString& name);

/// The id of a record that the review chose or found. Another user may have deleted it since: that raises, and
/// the write is rolled back rather than file a report under an id that names nothing.
template <class T>
std::int64_t StillThere(AW::CRoDatabase& database, std::int64_t id, const UnicodeString& name) {
    if (!Load<T>(database, kIdField, id)) {
        RaiseChosenRecordGone(name);
    }
    return id;
}

/// A new, unsaved record. Raises when the host makes none.
AW::ARoObject& Create(AW::CRoDatabase& database, int classId);

/// The id of a new record that `fill` has filled; 0 when the user may not insert it, or the host refuses it.
template <class T, class Fill>
std::int64_t Insert(AW::CRoDatabase& database, Fill fill) {
    AW::ARoObject* const record = HasTableRight1(T::kClassId, database) ? database.CreateRecord(T::kClassId) : nullptr;
    if (!record) {
        return 0;
    }
    fill(GRef<T>(record));
    return record->Save() ? record->GetInt64(kIdField) : 0;
}

/// Passes on the result of `Insert`, and for 0 shows the host's reason, if it has one.
std::int64_t ReportRefusal(std::int64_t insertedId);

/// Asks the host once for each key, also when the answer was a refusal. A question that raises leaves no answer.
template <class Key, class Answer>
class GHostCache {
public:
    template <class Ask>
    const Answer& Get(const Key& key, Ask ask) {
        // One search finds the answer or the place for it: the import asks once or more for each of its records.
        const auto place = answers_.lower_bound(key);
        if (place != answers_.end() && !answers_.key_comp()(key, place->first)) {
            return place->second;
        }
        return answers_.emplace_hint(place, key, ask())->second;
    }

private:
    std::map<Key, Answer> answers_;
};

template <class Key>
using GIdCache = GHostCache<Key, std::int64_t>;

/// Saves a record that must not get lost. The host's refusal raises, unless the user lacks the right to change `table`.
void SaveChange(AW::CRoDatabase& database, int table, AW::ARoObject* record);

/// Raises the exception that is being handled again, with the action that it broke off in front of its text.
[[noreturn]] void RaiseExplained(const UnicodeString& action);
bool IsExplained(const Exception& error);

/// Runs `step`, and names the action in its errors. A failure that the host has told in the user's words passes as
/// it is, since an English heading would only stand in front of them.
template <class Step>
auto Explain(const char16_t* action, Step step) {
    try {
        return step();
    } catch (const CChosenRecordGone&) {
        throw;
    } catch (const EDatabaseToldError&) {
        throw;
    } catch (const Exception&) {
        RaiseExplained(action);
    }
}

/// The same, but an error that already names an action passes unchanged.
template <class Step>
void ExplainOnce(const char16_t* action, Step step) {
    try {
        step();
    } catch (const EDatabaseToldError&) {
        throw;
    } catch (const Exception& error) {
        if (IsExplained(error)) {
            throw;
        }
        RaiseExplained(action);
    }
}

}  // namespace F6500
