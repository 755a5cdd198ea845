// Customers, locations and departments. The error texts keep their established spelling.

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "addin/base/F6500_ini_file.h"
#include "addin/base/F6500_messages.h"
#include "addin/host/F6500_host_records.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "hostlink/AW_LST.h"

namespace F6500 {

using XQRO::AwCCustomer;
using XQRO::AwCDepartment;
using XQRO::AwCLocation;

namespace {

// Settles which customer, location and department of the host each imported record belongs to.
// TakeNamesStoredShort has to come first: it swaps a tester's whole name for the short one that
// the host already holds, or moves the record to fRefused where the short form fits several names.
// WriteCustomers, WriteLocations and WriteDepartments then look up the names that remain, insert
// those the host lacks and append one id per record. These id lists pair with fRecords by
// position, so dropping or reordering records afterwards would give them the wrong ids.
constexpr int kCustomerNameField = 1;
constexpr int kCustomerNumberField = 2;
constexpr int kLocationNameField = 3;
// Field numbers count within one record class, so this 2 and the customer number's 2 do not clash.
constexpr int kDepartmentNameField = 2;

/// A name that the tester printed, and the form of it that older imports stored.
struct CStoredShort {
    // Pointers to members let the same search and replacement run for all three kinds of name.
    UnicodeString CProtokoll::*Whole;
    UnicodeString CShortNames::*Short;
};
constexpr CStoredShort kCustomerName{&CProtokoll::Customer, &CShortNames::Customer};
constexpr CStoredShort kLocationName{&CProtokoll::Location, &CShortNames::Location};
constexpr CStoredShort kDepartmentName{&CProtokoll::Department, &CShortNames::Department};

/// The form of the record's name that older imports stored, where it differs from the whole name.
UnicodeString ShortNameOf(const CProtokoll& record, const CStoredShort& kind) {
    // Has to come before the dereference below; an empty result means that there is no short form
    // to consider.
    if (!record.ShortNames) {
        return {};
    }
    const UnicodeString& cut = (*record.ShortNames).*kind.Short;
    // With the cut "Hartig Elektro Gmb", the whole name "Hartig Elektro GmbH" gives the cut. A
    // whole name equal to the cut, or one that begins differently, gives an empty string.
    const UnicodeString& whole = record.*kind.Whole;
    // The cut only shortens the name; a name that the review gave the record is not the tester's.
    return !cut.IsEmpty() && whole.Length() > cut.Length() && whole.view().starts_with(cut.view()) ? cut
                                                                                                   : UnicodeString();
}

/// `"Hartig Elektro GmbH", "Hartig Elektro GmbX"`
UnicodeString QuotedNames(const std::set<UnicodeString>& names) {
    UnicodeString list;
    for (const UnicodeString& name : names) {
        list += (list.IsEmpty() ? u"\"" : u", \"") + name + u"\"";
    }
    return list;
}

}  // namespace

// The result has one entry for each of `records`, in their order. `others` only help to show that
// a short form is ambiguous; they get no entry themselves.
std::vector<CTransfer::CNamesStoredShort> CTransfer::FindNamesStoredShort(std::span<const CProtokoll> records,
                                                                          std::span<const CProtokoll> others) {
    std::vector<CNamesStoredShort> found(records.size());
    const auto take = [&](const CStoredShort& kind, auto isTesters, auto isInHost) {
        // The whole names of the run's records by the form that the cut gives them; a whole name of that form counts
        // too.
        std::map<UnicodeString, std::set<UnicodeString>> wholeNames;
        for (const std::span<const CProtokoll> run : {records, others}) {
            for (const CProtokoll& record : run) {
                // Records without a usable cut, or whose name is not the tester's, do not start an
                // entry.
                if (const UnicodeString cut = ShortNameOf(record, kind); !cut.IsEmpty() && isTesters(record)) {
                    wholeNames[cut].insert(record.*kind.Whole);
                }
            }
        }
        if (wholeNames.empty()) {
            return;
        }
        // This second pass needs the finished map, as the record that bears the short form as its
        // whole name may come before the one that is cut to it. isTesters is not asked here, so a
        // name given in the review counts as well.
        for (const std::span<const CProtokoll> run : {records, others}) {
            for (const CProtokoll& record : run) {
                if (const auto names = wholeNames.find(record.*kind.Whole); names != wholeNames.end()) {
                    names->second.insert(record.*kind.Whole);
                }
            }
        }
        // By whole name: whether the host holds none of it, but one of its short form.
        std::map<UnicodeString, bool> takesShort;
        for (std::size_t i = 0; i < records.size(); ++i) {
            const CProtokoll& record = records[i];
            const UnicodeString cut = ShortNameOf(record, kind);
            // A record found ambiguous under an earlier kind keeps that finding; a later kind does
            // not overwrite its names.
            if (cut.IsEmpty() || found[i].IsAmbiguous() || !isTesters(record)) {
                continue;
            }
            // try_emplace reports whether the name is new, so the host is asked once per whole
            // name, however many records share it.
            const auto [known, unasked] = takesShort.try_emplace(record.*kind.Whole);
            if (unasked) {
                // The whole name wins where the host holds both. Where it holds neither, the
                // answer is false too, and the whole name stays for the insert.
                known->second = !isInHost(record.*kind.Whole) && isInHost(cut);
            }
            if (!known->second) {
                continue;
            }
            // The first pass has entered this cut for the same record, so the lookup adds nothing.
            // "Hartig Elektro GmbH" and "Hartig Elektro GmbX" under one cut make a size of 2, and
            // the record is ambiguous; a size of 1 lets it take the cut.
            if (const std::set<UnicodeString>& names = wholeNames[cut]; names.size() > 1) {
                found[i].StoredName = cut;
                found[i].WholeNames = QuotedNames(names);
            } else {
                found[i].Taken.*kind.Short = cut;
            }
        }
    };
    ExplainOnce(u"searching customer record", [&] {
        take(
            kCustomerName,
            [](const CProtokoll& record) { return record.Review->CustIdApp == 0 && record.Review->CustApp.IsEmpty(); },
            [&](const UnicodeString& name) { return FindCustomerByName(name) != nullptr; });
        take(
            kLocationName,
            [](const CProtokoll& record) { return record.Review->LocIdApp == 0 && record.Review->LocApp.IsEmpty(); },
            [&](const UnicodeString& name) { return FindLocationByName(name) != 0; });
        take(
            kDepartmentName, [](const CProtokoll&) { return true; },
            [&](const UnicodeString& name) { return FindDepartmentByName(name) != nullptr; });
    });
    return found;
}

void CTransfer::TakeNamesStoredShort() {
    // The exchange empties fOtherRecords, and the value it returns lives until the call has ended,
    // which covers its use there.
    const std::vector<CNamesStoredShort> found = FindNamesStoredShort(fRecords, std::exchange(fOtherRecords, {}));
    std::size_t kept = 0;
    for (std::size_t i = 0; i < fRecords.size(); ++i) {
        CProtokoll& record = fRecords[i];
        if (found[i].IsAmbiguous()) {
            MarkDamaged(record, EFlaw::NameStoredShort);
            // The name is taken while the record is still in its place; later records may be moved
            // over it.
            CRecordName& name = fRefused.emplace_back(NameOf(record));
            name.StoredName = found[i].StoredName;
            name.WholeNames = found[i].WholeNames;
            continue;
        }
        for (const CStoredShort& kind : {kCustomerName, kLocationName, kDepartmentName}) {
            if (const UnicodeString& cut = found[i].Taken.*kind.Short; !cut.IsEmpty()) {
                record.*kind.Whole = cut;
            }
        }
        // Closes the gaps in place and keeps the order. With records 0, 1, 2 and 1 refused, 2
        // moves to place 1 and both lists shrink to 2. The test dates must move along, and the
        // check avoids moving a record onto itself.
        if (kept != i) {
            fRecords[kept] = std::move(record);
            fTestDates[kept] = fTestDates[i];
        }
        ++kept;
    }
    fRecords.resize(kept);
    fTestDates.resize(kept);
}

void CTransfer::WriteCustomers(const CINIFile& settings) {
    const auto findOrInsert = [this](const UnicodeString& name) {
        const GRef<AwCCustomer> customer = FindCustomerByName(name);
        const std::int64_t id = customer ? customer->Get_CUST_ID() : InsertCustomer(name);
        // An insert that yields 0 is recorded as kUnknownId, which keeps it apart from the 0 of a
        // record without a customer.
        return id != 0 ? id : kUnknownId;
    };
    ExplainOnce(u"prepairing customer record", [&] {
        GIdCache<UnicodeString> ids;
        GIdCache<std::int64_t> chosen;
        for (const CProtokoll& record : fRecords) {
            // An id chosen in the review goes before the name. Each branch must push exactly one
            // id to keep the list in step with fRecords.
            if (record.Review->CustIdApp != 0) {
                fCustomerIds.push_back(chosen.Get(record.Review->CustIdApp, [&] {
                    return StillThere<AwCCustomer>(fDatabase, record.Review->CustIdApp, record.Customer);
                }));
            } else if (record.Customer.IsEmpty()) {
                // Only a record with tests needs a customer; without tests an empty name stays 0
                // and nobody is asked.
                fCustomerIds.push_back(HasTests(record) ? GetDefaultCustomer(settings) : 0);
            } else {
                fCustomerIds.push_back(ids.Get(record.Customer, [&] { return findOrInsert(record.Customer); }));
            }
        }
    });
}

GRef<AwCCustomer> CTransfer::FindCustomerByName(const UnicodeString& name) {
    return Explain(u"searching customer record",
                   [&] { return Load<AwCCustomer>(fDatabase, kCustomerNameField, name); });
}

GRef<AwCCustomer> CTransfer::FindCustomerById(std::int64_t id) {
    return Explain(u"searching customer record", [&] { return Load<AwCCustomer>(fDatabase, kIdField, id); });
}

GRef<AwCCustomer> CTransfer::FindCustomerByNumber(const UnicodeString& number) {
    return Load<AwCCustomer>(fDatabase, kCustomerNumberField, number);
}

std::int64_t CTransfer::InsertCustomer(const UnicodeString& name) {
    return Explain(u"inserting new customer record", [&] {
        return Insert<AwCCustomer>(fDatabase, [&](GRef<AwCCustomer> customer) {
            customer->SetString(kCustomerNameField, name);
            customer->SetString(kCustomerNumberField, NewCustomerNumber());
        });
    });
}

UnicodeString CTransfer::NewCustomerNumber() {
    UnicodeString number = fDatabase.GenCustNo();
    // Draws numbers until no customer has the current one. If "1004" is taken and "1005" comes
    // next, "1005" is checked in turn; a second "1004" ends the loop.
    while (FindCustomerByNumber(number)) {
        // A host without a generator gives the same text for ever.
        if (const UnicodeString taken = std::exchange(number, fDatabase.GenCustNo()); number == taken) {
            break;
        }
    }
    return number;
}

std::int64_t CTransfer::GetDefaultCustomer(const CINIFile& settings) {
    // Here 0 means that no answer is held yet. With UseImportinterface set, the question is
    // skipped and kUnknownId is stored, as for a no.
    if (fDefaultCustomerId == 0) {
        const bool choose = !settings.UseImportinterface && WarnYesNo(Text(EIDS::MsgChooseDefaultCustomer));
        fDefaultCustomerId = choose ? AW::CLST_Customer().ExecuteSelectLST() : kUnknownId;
    }
    // A cancelled list is offered again for the next record.
    return fDefaultCustomerId != 0 ? fDefaultCustomerId : kUnknownId;
}

void CTransfer::WriteLocations() {
    LoadHostOptions();
    const auto findOrInsert = [this](const UnicodeString& name) {
        const std::int64_t id = FindLocationByName(name);
        return id != 0 ? id : ReportRefusal(InsertLocation(name));
    };
    ExplainOnce(u"prepairing inventory record", [&] {
        GIdCache<std::pair<UnicodeString, std::int64_t>> ids;
        GIdCache<std::int64_t> chosen;
        for (std::size_t i = 0; i < fRecords.size(); ++i) {
            const UnicodeString& name = fRecords[i].Location;
            // Reads the ids that WriteCustomers stored, so that must have run before. Without
            // fCustomerLocations the customer is 0 throughout, and the name alone forms the key
            // below.
            const std::int64_t customer = fCustomerLocations ? fCustomerIds[i] : 0;
            if (const std::int64_t id = fRecords[i].Review->LocIdApp; id != 0) {
                fLocationIds.push_back(chosen.Get(id, [&] { return StillThere<AwCLocation>(fDatabase, id, name); }));
            } else {
                fLocationIds.push_back(name.IsEmpty() ? 0
                                                      : ids.Get({name, customer}, [&] { return findOrInsert(name); }));
            }
        }
    });
}

std::int64_t CTransfer::FindLocationByName(const UnicodeString& name) {
    return Explain(u"searching location record", [&] {
        const auto location = Load<AwCLocation>(fDatabase, kLocationNameField, name);
        // Callers take 0 as "not found", and WriteLocations then inserts the name.
        return location ? location->Get_LOCATION_ID() : 0;
    });
}

GRef<AwCLocation> CTransfer::FindLocationById(std::int64_t id) {
    return LoadForDisplay<AwCLocation>(fDatabase, kIdField, id);
}

std::int64_t CTransfer::InsertLocation(const UnicodeString& name) {
    return Explain(u"insering location record", [&] {
        return Insert<AwCLocation>(fDatabase,
                                   [&](GRef<AwCLocation> location) { location->SetString(kLocationNameField, name); });
    });
}

void CTransfer::WriteDepartments() {
    const auto findOrInsert = [this](const UnicodeString& name) {
        const GRef<AwCDepartment> department = FindDepartmentByName(name);
        return department ? department->Get_K_ID() : InsertDepartment(name);
    };
    Explain(u"preparing department record", [&] {
        for (const CProtokoll& record : fRecords) {
            // Nothing is cached here: each name that is not empty is searched for again, and an
            // empty one gives 0 to hold the record's place.
            fDepartmentIds.push_back(record.Department.IsEmpty() ? 0 : findOrInsert(record.Department));
        }
    });
}

GRef<AwCDepartment> CTransfer::FindDepartmentByName(const UnicodeString& name) {
    return Load<AwCDepartment>(fDatabase, kDepartmentNameField, name);
}

std::int64_t CTransfer::InsertDepartment(const UnicodeString& name) {
    return Insert<AwCDepartment>(
        fDatabase, [&](GRef<AwCDepartment> department) { department->SetString(kDepartmentNameField, name); });
}

}  // namespace F6500
