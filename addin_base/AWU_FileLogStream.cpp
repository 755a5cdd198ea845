#include "addin_base/AWU_FileLogStream.h"

#include <utility>

#include "BTL/system/BTL_Ci18n.h"
#include "BTL/text/BTL_STR_Binary.h"
#include "addin_base/AWU_AddIn.h"
#include "addin_base/AWU_Origin.h"
#include "addin_base/AWU_SystemErrors.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/LastError.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Paths.h"

namespace AWU {
namespace {

constexpr int kSeparatorLength = 64;
constexpr int kDirectionLineLength = 34;
constexpr char kCrLf[] = "\r\n";

constexpr char kRtfHeader[] =
    R"({\rtf1\ansi\ansicpg1252\deff0\deflang1031{\fonttbl{\f0\fnil Courier New;}{\f1\fnil\fcharset0 Courier New;}})"
    R"({\colortbl ;\red0\green0\blue0;\red255\green255\blue255;\red0\green128\blue0;\red0\green0\blue255;)"
    R"(\red223\green255\blue232;\red182\green230\blue252;\red255\green0\blue0;\red220\green220\blue220;})"
    R"(\viewkind4\uc1\pard\fs18\f0)"
    "\r\n";

constexpr char kPlainStyle[] = R"(\highlight0\cf0\b0 )";
constexpr char kReadyStyle[] = R"(\highlight0\cf3\b )";
constexpr char kBusyStyle[] = R"(\highlight0\cf7\b )";

struct CDirection {
    const char* mark;
    const char* textStyle;
    const char* hexStyle;
};

constexpr CDirection kToTester = {"PC->TD: ", R"(\highlight5\cf3\b )", R"(\highlight1\cf5\b )"};
constexpr CDirection kFromTester = {"TD->PC: ", R"(\highlight6\cf4\b0 )", R"(\highlight1\cf6\b )"};

const CDirection& DirectionOf(bool toTester) {
    return toTester ? kToTester : kFromTester;
}

}  // namespace

CFileLogStream::CFileLogStream(ELogFormat format) : CFileLogStream(gAddIn->GetCommLogFileName(), format) {}

CFileLogStream::CFileLogStream(const UnicodeString& fileName, ELogFormat format)
    : fileName_(fileName), rtf_(format == kLogRtf) {
    try {
        file_ = std::make_unique<TFileStream>(fileName, fmCreate | fmShareDenyNone);
    } catch (const EStreamError&) {
        Fail(GetLastError());
    }
    WriteHeader();
    TellFailure();
}

CFileLogStream::~CFileLogStream() {
    if (rtf_ && file_) {
        file_->Write("}", 1);  // The form of writing that does not raise.
    }
    try {
        TellFailure();
    } catch (...) {
        // A box that cannot be shown leaves the work as it was.
    }
}

void CFileLogStream::Fail(std::uint32_t errorCode) {
    file_.reset();
    // The file name goes in last, since it may itself hold "%2".
    failure_ =
        StringReplace(StringReplace(I18N_Value(BTL::kSectionAWU, u"IDS_Err_WriteLog"), u"%2", CauseOf(errorCode)),
                      u"%1", platform::ShownPath(fileName_));
}

void CFileLogStream::TellFailure() {
    if (!failure_.IsEmpty()) {
        MessageBoxW(std::exchange(failure_, {}), {}, MB_OK | MB_ICONWARNING);
    }
}

void CFileLogStream::WriteHeader() {
    if (rtf_) {
        Put(kRtfHeader);
    }
    WriteSeparator();
    WriteInfo();
    WriteSeparator();
}

void CFileLogStream::WriteInfo() {
    for (const AnsiString& line : GetOriginLines("\tKernel:\t")) {
        WriteText(Escaped(line));
        WriteLineEnd();
    }
}

void CFileLogStream::WriteData(const char* bytes, int length, bool toTester) {
    started_ = true;
    if (toTester != toTester_) {
        WriteLineEnd();
        WriteDirection(toTester);
    }
    const CDirection& direction = DirectionOf(toTester);
    AnsiString text;
    for (const char byte : std::string_view(bytes, length)) {
        const bool hex = IsHexChar(byte);
        if (const char* style = hex ? direction.hexStyle : direction.textStyle; rtf_ && style != style_) {
            text += style_ = style;
        }
        if (hex && !rtf_) {
            text += 'x';
        }
        text += hex ? ByteToHex(byte) : Escaped(AnsiString(byte));
    }
    Put(text.view());
}

void CFileLogStream::WriteDirection(bool toTester) {
    if (rtf_) {
        Put(style_ = DirectionOf(toTester).textStyle);
    } else {
        WriteLine('-', kDirectionLineLength);
        Put(DirectionOf(toTester).mark);
    }
    toTester_ = toTester;
}

void CFileLogStream::WriteStatusLine(const AnsiString& date, const AnsiString& port, bool exists, bool usable,
                                     const WIN::CComValues& values, bool cts) {
    WriteLineEnd();
    if (rtf_ && started_) {
        WriteLineEnd();
        Put(style_ = kPlainStyle);
    }
    started_ = false;

    AnsiString line = " " + date + "   Port: " + port + (exists ? " - existent" : " - non existent");
    if (exists) {
        line += " - " + (usable ? Highlighted("ready", kReadyStyle) : Highlighted("busy", kBusyStyle));
        line += " - " + AnsiString(FormatFloat(u"0.00", WIN::Baud2Int(values.Baud) / 1000.0));
        if (usable) {
            line += cts ? " - CTS-high" : " - CTS-low";
        }
    }
    Put(kCrLf);
    WriteLine('=', kSeparatorLength);
    WriteText(line);
    WriteLineEnd();
    WriteLine('=', kSeparatorLength);
}

void CFileLogStream::WriteText(const AnsiString& text) {
    Put(AnsiString(StringReplace(text, sLineBreak, u"\n", rfReplaceAll)).view());
}

void CFileLogStream::WriteLineEnd() {
    Put(rtf_ ? "\\par\r\n" : kCrLf);
}

void CFileLogStream::WriteLine(char character, int count) {
    if (count > 0) {
        Put(std::string(count, character));
        WriteLineEnd();
    }
}

void CFileLogStream::WriteSeparator() {
    WriteLine('H', kSeparatorLength);
}

void CFileLogStream::Put(std::string_view bytes) {
    if (!file_) {
        return;
    }
    try {
        file_->WriteBuffer(bytes.data(), static_cast<int>(bytes.size()));
    } catch (const EWriteError&) {
        Fail(GetLastError());
    }
}

AnsiString CFileLogStream::Escaped(const AnsiString& text) const {
    AnsiString escaped;
    for (const char character : text) {
        if (rtf_ && (character == '\\' || character == '{' || character == '}')) {
            escaped += '\\';
        }
        escaped += character;
    }
    return escaped;
}

AnsiString CFileLogStream::Highlighted(const AnsiString& word, const char* style) const {
    return rtf_ ? style + word + kPlainStyle : word;
}

bool CFileLogStream::IsHexChar(char byte) {
    const auto value = static_cast<std::uint8_t>(byte);
    return value >= kControlBytes.first && value <= kControlBytes.last;
}

AnsiString CFileLogStream::ByteToHex(char byte) {
    return AnsiString(IntToHex(static_cast<unsigned char>(byte), 2));
}

AnsiString CFileLogStream::HexToBytes(const AnsiString& digits) {
    return BTL::HexToBinaryData(digits);
}

}  // namespace AWU
