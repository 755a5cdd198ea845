#include <algorithm>
#include <cmath>

#include "addin/base/F6500_messages.h"
#include "addin/dialogs/F6500_dlg_progressbar.h"
#include "addin/dialogs/F6500_dlg_readvalue.h"
#include "addin/parser/F6500_types.h"
#include "addin/tester/F6500_com_port.h"
#include "addin/tester/F6500_com_protocol.h"
#include "addin/tester/F6500_driver.h"
#include "addin/tester/F6500_functions.h"
#include "addin_base/AWU_AddIn.h"
#include "hostlink/AW_Values.h"
#include "platform/rtl/Character.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win/Clock.h"

namespace F6500 {
namespace {

using CLines = std::vector<UnicodeString>;

constexpr std::uint32_t kCommandPauseMs = 500;
constexpr std::uint32_t kStepMs = 250;
/// Beyond the lines that a function gives, how many more are read before the rest counts as noise.
constexpr int kMoreReads = 10;
constexpr int kPelvHelpContext = 10016;

/// Every value marker, and both verdicts, hold one of these.
constexpr char16_t kResultLetters[] = u"RMAW";
/// What may stand before the number of a reading. No reading is below zero, so a minus is a damaged digit.
constexpr std::u16string_view kPrefixes = u"<>=:+";
constexpr char16_t kMissingValue[] = u"?";
constexpr std::uint8_t kFailed = 0;
constexpr std::uint8_t kPassed = 1;

bool SendCommand(CCom_Port* port, int command) {
    if (!port) {
        return false;
    }
    const bool sent = CProtocolDoCommand(command).Execute(*port);
    Sleep(kCommandPauseMs);
    return sent;
}

bool AskForVerdict(AW::CResults& results) {
    const int answer = MessageDlg(Text(EIDS::QuestionPelv), mtConfirmation, mbYes | mbNo | mbCancel, kPelvHelpContext);
    if (answer != mrYes && answer != mrNo) {
        return false;
    }
    results.Add(AW::CResultValue(answer == mrYes ? kPassed : kFailed));
    return true;
}

void WaitForTester(int steps) {
    CProgressCreator progress;
    progress->PrepareTransfer(steps);
    progress->StartWithCursor();
    for (int step = 0; step < steps; ++step) {
        progress->Step();
        Sleep(kStepMs);
    }
    progress->Finish();
}

/// A damaged reading counts as missing, or it could pass for a good one: a text that is no number converts to 0, a
/// damaged first digit is taken for a prefix, which makes 0.5 of 1.5, and a garbled digit inside the number, as in
/// "9.#9", would give another. A reading beyond the ends of a range is passed on: we do not know those ends.
AW::CResultValue ToResult(const UnicodeString& text) {
    const AW::CResultValue result(text);
    const bool saysZero = text.Contains(u"0") && text.view().find_first_not_of(u" <>=:+.,0") == text.view().npos;
    const bool soundPrefix =
        result.Prefix == 0 || kPrefixes.find(static_cast<char16_t>(result.Prefix)) != kPrefixes.npos;
    const bool readWhole = TryTextToDouble(text).has_value();
    const bool belowZero = std::signbit(result.Value);
    return soundPrefix && readWhole && !belowZero && (result.Value != 0 || saysZero) ? result
                                                                                     : AW::CResultValue(kMissingValue);
}

/// Whether the upper-cased line holds the word on its own, not as a part of another ("BYPASS", "PASSPORT").
bool HoldsWord(const UnicodeString& line, std::u16string_view word) {
    const std::u16string_view text = line.view();
    for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !TCharacter::IsLetter(text[at - 1])) &&
            (end == text.size() || !TCharacter::IsLetter(text[end]))) {
            return true;
        }
    }
    return false;
}

/// A failure that any line of the answer mentions wins, wherever it stands: a line with both words is no pass, nor is
/// a pass on one line beside a failure on another. Only a plain "PASS" or "PASSED" passes; a line that negates
/// ("NOT PASSED", "NOT PASS") or says something else gives no verdict.
void AddVerdict(const CLines& lines, const UnicodeString& line, AW::CResults& results) {
    const UnicodeString upper = line.UpperCase();
    if (std::ranges::any_of(lines, [](const UnicodeString& each) { return each.UpperCase().Contains(u"FAIL"); })) {
        results.Add(AW::CResultValue(kFailed));
    } else if (line.IsEmpty()) {
        results.Add(AW::CResultValue(kMissingValue));
    } else if ((HoldsWord(upper, u"PASS") || HoldsWord(upper, u"PASSED")) && !HoldsWord(upper, u"NOT")) {
        results.Add(AW::CResultValue(kPassed));
    }
}

/// A reading settles while the tester measures, so a later line replaces an earlier one.
void AddResults(const CMeasuringFunction& function, const CLines& lines, AW::CResults& results) {
    CLines values(function.markers.size());
    UnicodeString verdict;
    for (const UnicodeString& line : lines) {
        const auto marker =
            std::ranges::find_if(function.markers, [&](const CValueMarker& each) { return line.Contains(each.text); });
        if (marker == function.markers.end()) {
            verdict = line;
        } else {
            values[marker->result] = CDriver::ValueOfMarker(line, marker->text);
        }
    }
    for (const UnicodeString& value : values) {
        results.Add(ToResult(value));
    }
    if (function.verdict == EVerdict::Tester) {
        AddVerdict(lines, verdict, results);
    }
}

}  // namespace

// Every line that the tester sends counts, until it falls silent: a later one may settle a reading or bring a failure.
CLines CDriver::ReadResponseLines(int count, int linesEach) {
    CLines lines;
    CProtocolGetResponse response;
    for (int reads = 0; reads < count * linesEach + kMoreReads; ++reads) {
        if (!Port || !response.Execute(*Port)) {
            break;
        }
        // A verdict may come in any case ("Fail").
        if (response.GetText().UpperCase().LastDelimiter(kResultLetters) > 0) {
            lines.push_back(StringReplace(response.GetText(), sLineBreak, {}));
        }
    }
    return lines;
}

UnicodeString CDriver::ValueOfMarker(const UnicodeString& line, const UnicodeString& marker) {
    return line.Contains(marker) ? StringReplace(line, marker, {}) : UnicodeString();
}

bool CDriver::MeasureFunction(const AW::CFuncElecSafety& function, const AW::CValues&, AW::CResults& results) {
    return Measure(function.Name, results);
}

bool CDriver::Measure(const UnicodeString& name, AW::CResults& results) {
    Application->setHelpFile(AWU::gAddIn->GetChmHelpFile());
    BTL::GAuto_FormPtr<TDLG_ReadValue> notice;
    try {
        const bool awake = SendCommand(Port.get(), kCommandWakeUp);
        const CMeasuringFunction* function = FindMeasuringFunction(name);
        if (!function) {
            return false;
        }
        if (function->verdict == EVerdict::User) {
            return AskForVerdict(results);
        }
        // No further key is sent: on the 6500 that would apply a test voltage.
        if (!awake || !SendCommand(Port.get(), function->command)) {
            return false;
        }
        WaitForTester(function->steps);
        const CLines lines = ReadResponseLines(function->readings, function->linesEach);
        if (!lines.empty()) {
            AddResults(*function, lines, results);
        }
        return !lines.empty();
    } catch (...) {
        notice->CloseForm();
        return false;
    }
}

}  // namespace F6500
