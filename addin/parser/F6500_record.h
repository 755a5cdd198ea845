#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "addin/base/F6500_firmware.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Strings.h"

namespace F6500 {

/// The mark at the end of a measuring line. The host stores these numbers.
enum class EResult : std::int32_t { None = 1, Passed = 2, Failed = 3 };

/// The names of a residual-current test's three values. The first two are its settings and carry no verdict.
inline constexpr char16_t kRcdCurrent[] = u"RCD1";
inline constexpr char16_t kRcdAngle[] = u"RCD2";
inline constexpr char16_t kRcdTripTime[] = u"RCD3";

/// Stands in `TesterName` for the name that the transfer asks for.
inline constexpr char16_t kNoTesterName[] = u"123abc";

/// Far more than any start block or record has. What is longer is noise.
inline constexpr int kMaxBlockLength = 64 * 1024;

/// One measured value or check, as the tester printed it.
struct CMesswerte {
    UnicodeString Name{};  ///< The label of its line, or one of the kRcd names.
    UnicodeString Value{};
    UnicodeString Limit{};
    UnicodeString Extra{};
    EResult Result = EResult::None;

    void Assign(const UnicodeString& name, const UnicodeString& value, EResult result, const UnicodeString& extra,
                const UnicodeString& limit) {
        *this = {name, value, limit, extra, result};
    }
};

/// What the review grid sets of a record, beside what it corrects in place.
struct CReviewChoices {
    UnicodeString CustApp{};
    UnicodeString DevNoApp{};
    UnicodeString DevTypeApp{};
    UnicodeString DevTypeIdApp{};
    UnicodeString LocApp{};
    UnicodeString ManufacturerApp{};
    UnicodeString DevKindApp{};
    UnicodeString CostApp{};
    /// The host records behind `CustApp`, `LocApp` and `CostApp` that the user chose or the grid found. The host may
    /// hold several records of one name, so these are written by their ids; 0 leaves the text to be found by name.
    std::int64_t CustIdApp = 0;
    std::int64_t LocIdApp = 0;
    std::int64_t CostIdApp = 0;
    /// The item as the tester printed it, once `DevNoApp` has taken its place in the record: rows of two items that
    /// the user pointed at one device are two appliances' tests, whose order the tester's numbers cannot tell.
    UnicodeString PrintedDeviceNo{};
};

/// A record's review choices, held apart and made when the grid first sets one, so that a record that never meets the
/// grid carries none of their room. It copies them with itself; reading one that has none gives empty choices.
class CReviewPart {
public:
    CReviewPart() = default;
    CReviewPart(const CReviewPart& other)
        : choices_(other.choices_ ? std::make_unique<CReviewChoices>(*other.choices_) : nullptr) {}
    CReviewPart(CReviewPart&&) noexcept = default;
    CReviewPart& operator=(const CReviewPart& other) {
        choices_ = other.choices_ ? std::make_unique<CReviewChoices>(*other.choices_) : nullptr;
        return *this;
    }
    CReviewPart& operator=(CReviewPart&&) noexcept = default;
    ~CReviewPart() = default;

    const CReviewChoices& operator*() const {
        static const CReviewChoices kNone;
        return choices_ ? *choices_ : kNone;
    }
    const CReviewChoices* operator->() const { return &**this; }
    CReviewChoices& Edit() {
        if (!choices_) {
            choices_ = std::make_unique<CReviewChoices>();
        }
        return *choices_;
    }

private:
    std::unique_ptr<CReviewChoices> choices_;
};

/// Why a record is not written, which the warning tells beside its name. Each reader, the conversion and the transfer
/// add the ones they find; the first that is found stays. `None` on a record that is refused tells nothing more
/// particular than that it is damaged.
enum class EFlaw : std::uint8_t {
    None = 0,
    // The cutting and the readers.
    CutOff,     ///< Its end is lost: the transfer or the file stopped, or an empty line was lost.
    TooLong,    ///< A line or the whole record is longer than any the tester prints.
    Parted,     ///< A stray empty line has parted tests from it.
    PartedOff,  ///< It is the tests that a stray empty line has parted from the record before, without a head.
    // The account of its lines. `FlawLine` says which.
    SecondLabel,  ///< A line holds a second label, or the start of another line.
    Unclaimed,    ///< A line that no rule of the account claims.
    Repeated,     ///< A second line of a label that a record prints once.
    LineEnd,      ///< A lone CR or LF has joined two lines.
    // The header.
    NoRecordId,  ///< Its test number cannot be read.
    NoTestDate,  ///< Its date cannot be read.
    // Held against the other records of the run.
    CopiesDiffer,  ///< Copies of it in the run do not agree.
    // The write.
    NoTests,        ///< It holds no test.
    DeviceRefused,  ///< The host did not create its device.
    TypeRefused,    ///< The host did not create the device type that it names.
    /// It names no item, and the number made of its date and test number is not its own: another tester's records
    /// hold it, or it lacks the test number, which every such record of that day would lack.
    MadeDeviceNoShared,
    DatedAhead,  ///< Its date lies after the day of the import: the tester's clock is wrong, or the year misprinted.
    /// A name of it is one that the host holds only cut short, as older imports stored it, and that another name of
    /// this write shortens to as well, so that the entry may be either's.
    NameStoredShort,
    /// A line of it is a measurement whose label the id files lack, so its value and limit would be lost. `FlawLine`
    /// holds the id of that label.
    LabelMissing,
};

/// A record's names as older imports stored them, read from its lines cut to 18 characters; each is empty where it is
/// the whole name.
struct CShortNames {
    UnicodeString Customer{};
    UnicodeString Location{};
    UnicodeString Department{};
    UnicodeString DeviceNo{};
};

/// One test record on its way from a reader, through the conversion and the review grid, to the host.
struct CProtokoll {
    // Set by a reader.
    UnicodeString Text{};      ///< The raw text. The transfer frees it once the record is converted.
    bool Damaged = false;      ///< Cut off or unreadable: `Values` may lack a failure, so the record is never written.
    EFlaw Flaw = EFlaw::None;  ///< Why it is damaged, or refused by the transfer.
    /// The line of the flaw, counted from 1 in the record's text; 0 for none. For `LabelMissing`, the label's id.
    std::int32_t FlawLine = 0;
    /// A copy that a restart broke off, whose text is the start of a whole copy of it in the same transmission: it
    /// gives way to that one when the run's copies are joined.
    bool WholeCopyFollows = false;

    // Set by the conversion.
    UnicodeString RecordId{};
    UnicodeString TestDate{};  ///< As the tester prints it; after a review, in the user's locale.
    UnicodeString DeviceNo{};
    UnicodeString UserDef{};
    UnicodeString Customer{};
    UnicodeString TesterName{};
    UnicodeString ProtectionClass{};  ///< "1", "2", "3", or "0" when the measurements show none.
    std::vector<CMesswerte> Values{};
    std::vector<std::vector<CMesswerte>> ValueGroups{};  ///< Stays empty: this tester does not group its values.
    UnicodeString DeviceType{};
    UnicodeString Location{};
    UnicodeString Department{};
    UnicodeString Memo{};
    /// Null where every name is whole within the cut, as in most records.
    std::shared_ptr<const CShortNames> ShortNames{};

    // Set by the transfer.
    UnicodeString TesterSerialNo{};  ///< Of the tester or file that this record came from.
    UnicodeString SourceFile{};      ///< The name of the export file it was read from; empty from the tester.
    std::int32_t Pos = 0;            ///< The index in the run, and the key of the review row.
    std::int32_t Place = 0;          ///< The index among the records of its file, or of the tester's transfer.

    // Set by the review grid.
    bool DoImport = false;
    bool IsImported = false;
    CReviewPart Review{};
    std::int64_t HazardClassId = 0;
    UnicodeString TestKind{};
};

/// Marks the record as damaged. A flaw found before stays, as the first explains the others.
void MarkDamaged(CProtokoll& record, EFlaw flaw, std::int32_t line = 0);

/// No tester holds this many records. A file of noise may seem to, and must not fill the memory.
inline constexpr std::size_t kMaxRecords = 500'000;

class CTooManyRecords : public Exception {
public:
    CTooManyRecords() : Exception(u"Too many records") {}
};

/// Raises CTooManyRecords when the list is full.
CProtokoll& Append(std::vector<CProtokoll>& records, CProtokoll&& record);

/// Whether there is anything to report. The settings of a test that never ran are nothing.
bool HasTests(const CProtokoll& record);

/// The one verdict of a record: it is whole, and every value that can carry a mark is marked as passed.
bool HasPassed(const CProtokoll& record);

/// Which export files an import takes. An import from the tester counts as `Any`.
enum class EFileKind : std::int32_t { Any = 0, FlkOnly = 1 };

}  // namespace F6500
