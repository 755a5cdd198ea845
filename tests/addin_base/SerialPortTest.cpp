/*
 * Runs the serial port classes against pseudo terminals, with tester as the device at the far end
 * of the line. LoggedPort covers AWU::CComPort, which raises exceptions for failed reads and logs
 * the traffic; the Com tests use the plain WIN::CCom below it, and the ComPorts tests cover names,
 * rates and the port table. Sent bytes take a moment to arrive, so tests that depend on queued
 * input call AwaitBytes() before they go on. Port values count from zero: value 1 is COM2.
 */
#include <chrono>
#include <ctime>
#include <thread>

#include "BTL/collections/BTL_STR_StringList.h"
#include "addin_base/AWU_ComPort.h"
#include "addin_base/AWU_FileLogStream.h"
#include "platform/vcl/Application.h"
#include "platform/win/Clock.h"
#include "platform/win/ComTable.h"
#include "platform/win/LastError.h"
#include "tests/support/Folders.h"
#include "tests/support/SerialPorts.h"
#include "tests/support/Testing.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr WIN::ECom kCom2 = WIN::Int2Com(2);

// Counts processor time, not elapsed time, so a wait that sleeps adds next to nothing.
double CpuSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

// Gives up after 10,000 rounds of at least one millisecond, about ten seconds. The assertion
// leaves just this helper; the calling test is marked as failed but runs on.
void AwaitBytes(WIN::CCom& port, std::uint32_t count) {
    for (int tries = 0; port.BytesInInQueue() < count; ++tries) {
        ASSERT_LT(tries, 10'000);
        std::this_thread::sleep_for(1ms);
    }
}

class LoggedPort : public testing::Test {
protected:
    std::string Log() const { return folder.Read("traffic.log"); }

    test::TempFolder folder;
    // The order of these members matters. The terminal and the log must exist before the port is
    // constructed on them, and since destruction runs backwards, the port goes before the log it
    // points to.
    test::PseudoTerminal tester;
    AWU::CFileLogStream log{folder.Path("traffic.log"), AWU::kLogText};
    AWU::CComPort port{WIN::kCom1, &log};
    // A value no test sends, so that it shows whether a failed read left its output alone.
    AnsiString text = "untouched";
};

TEST_F(LoggedPort, IsUsableWithOddParityOnAPseudoTerminal) {
    WIN::CComValues values;
    DCB dcb;
    EXPECT_TRUE(port.IsUsable());
    ASSERT_TRUE(port.GetValues(values) && port.GetDCB(dcb));
    EXPECT_EQ(values, (WIN::CComValues{WIN::kBaud9600, WIN::kBits8, WIN::EParity{2}, WIN::kStopBits1}));
    EXPECT_EQ(dcb.Parity, ODDPARITY);
    EXPECT_THAT(Log(), HasSubstr("   Port: COM1 (Serial0) - existent - ready - 9.60 - CTS-low\r\n"));
}

TEST_F(LoggedPort, PassesEveryByteValueBothWays) {
    std::string bytes;
    // All 256 values include the zero byte, line ends, and XON and XOFF, which a terminal not set
    // to raw mode would swallow or change. The counter is an int because a char could not count to
    // 256.
    for (int value = 0; value < 256; ++value) {
        bytes += static_cast<char>(value);
    }
    EXPECT_TRUE(port.Write(AnsiString(bytes)));
    EXPECT_EQ(tester.Receive(256), bytes);
    tester.Send(bytes);
    EXPECT_TRUE(port.ReadIt(text, 256));
    EXPECT_EQ(text.view(), bytes);
}

TEST_F(LoggedPort, ReadsUpToTheTerminatorAndLogsBothDirections) {
    port.Write("\x12");
    tester.Send("A\r\nB\r\n\r\nOK\r\nrest");
    // The last argument tells whether the terminator is dropped: here the text is "A\r\nB", while
    // the next call keeps it and gives "OK\r\n".
    EXPECT_TRUE(port.ReadTill(text, "\r\n\r\n", true));
    EXPECT_EQ(text, "A\r\nB");
    EXPECT_TRUE(port.ReadTill(text, "\r\n", false));
    // An empty terminator and a count of zero succeed at once and leave the text as it was.
    EXPECT_TRUE(port.ReadTill(text, "", true) && port.ReadIt(text, 0));
    EXPECT_EQ(text, "OK\r\n");

    const std::string mark = "\r\n" + std::string(34, '-') + "\r\n";
    // "rest" was sent but never asked for, so it must not appear in the log.
    EXPECT_THAT(Log(), testing::EndsWith(mark + "PC->TD: x12" + mark + "TD->PC: Ax0Dx0ABx0Dx0Ax0Dx0AOKx0Dx0A"));
}

TEST_F(LoggedPort, SilenceIsATimeOutThatUsesNoProcessor) {
    tester.Send("ab");
    AwaitBytes(port, 2);
    Application->ProcessMessages();
    const double cpu = CpuSeconds();
    const std::int64_t start = platform::ClockMilliseconds();

    // Three bytes are wanted and two are there, so the read waits for its full time before it
    // gives up. The two bytes show in the log but are not handed to the caller.
    EXPECT_THROW(port.ReadIt(text, 3), AWU::CTimeoutException);

    EXPECT_GE(platform::ClockMilliseconds() - start, 1100);
    EXPECT_LT(CpuSeconds() - cpu, 0.25);
    EXPECT_EQ(text, "untouched");
    EXPECT_THAT(Log(), HasSubstr("ab###### Timeout: CommTimeout -- Timeout: reading CHAR ######\r\n###### Timeout: "
                                 "Com-Func = ReadIt ( to read: 3 chars, read: 2 chars: 'ab') ######\r\n"));
}

TEST_F(LoggedPort, AHangUpIsAPortErrorEvenAfterATimeOut) {
    platform::SetClockSpeed(100);
    EXPECT_THROW(port.ReadTill(text, "\n", true), AWU::CTimeoutException);
    tester.Send("last\n");
    AwaitBytes(port, 5);
    tester.HangUp();

    // Bytes that arrived before the hang-up are still delivered; the read after them is the one
    // that reports the error.
    EXPECT_TRUE(port.ReadTill(text, "\n", true));
    EXPECT_EQ(text, "last");
    EXPECT_THROW(port.ReadTill(text, "\n", true), AWU::CPortException);
    // Unlike the reads, these answer with false instead of an exception.
    EXPECT_FALSE(port.Write("x"));
    EXPECT_FALSE(port.IsUsable());
    EXPECT_THAT(Log(), HasSubstr("###### ComError: 1117 AWU::CComPort::Read( char & oData ) ######"));
}

TEST_F(LoggedPort, AHangUpEndsAReadThatWouldWaitForEver) {
    const COMMTIMEOUTS never;
    port.SetTimeouts(&never);
    // Hangs up from a second thread while this one is blocked in ReadIt. The jthread joins at the
    // end of the test, before the terminal is destroyed.
    const std::jthread plug([this] {
        std::this_thread::sleep_for(50ms);
        tester.HangUp();
    });
    EXPECT_THROW(port.ReadIt(text, 1), AWU::CPortException);
}

/// What the log shows after the port's status line, for bytes read in blocks or one by one.
std::string TrafficLogged(AWU::ELogFormat format, const std::string& bytes, bool inBlocks) {
    const test::TempFolder folder;
    test::PseudoTerminal tester;
    {
        AWU::CFileLogStream log(folder.Path("traffic.log"), format);
        AWU::CComPort port(WIN::kCom1, &log);
        // Something has to go out first, so that the received bytes are a change of direction and
        // get their "TD->PC" mark.
        port.Write("?");
        tester.Send(bytes);
        AnsiString text;
        AnsiString received;
        if (inBlocks) {
            // For the 13 bytes of the test below, this takes 3, the read up to the line end takes
            // 6, and the loop fetches the last 4. Without blocks the loop fetches all 13.
            EXPECT_TRUE(port.ReadIt(text, 3));
            received += text;
            EXPECT_TRUE(port.ReadTill(text, "\r\n", false));
            received += text;
        }
        for (char byte = 0; received.Length() < std::ssize(bytes);) {
            std::uint32_t count = 0;
            port.Read(byte, count);
            received += byte;
        }
        EXPECT_EQ(received.view(), bytes);
        // The hang-up gives both ways of reading the same last entry, an error right behind the
        // traffic.
        tester.HangUp();
        EXPECT_THROW(port.ReadTill(text, "\n", true), AWU::CPortException);
    }
    const std::string log = folder.Read("traffic.log");
    // Cuts off everything before the last rule of equals signs, header and status line included,
    // so that two runs can be compared as strings.
    return log.substr(log.rfind("====="));
}

TEST(LoggedBlocks, ShowTheTrafficAsByteByByteReadsShowIt) {
    // Holds control bytes, a tab, braces and a backslash, the characters that the log formats have
    // to rewrite.
    const std::string bytes = "A\x01{\\}\tB\r\nrest";
    for (const AWU::ELogFormat format : {AWU::kLogText, AWU::kLogRtf}) {
        SCOPED_TRACE(format);
        EXPECT_EQ(TrafficLogged(format, bytes, true), TrafficLogged(format, bytes, false));
    }
    EXPECT_THAT(TrafficLogged(AWU::kLogText, bytes, true),
                HasSubstr("TD->PC: Ax01{\\}x09Bx0Dx0Arest###### ComError: 1117"));
}

TEST(LoggedBlocks, KeepWhatCameBeforeAHangUp) {
    const test::TempFolder folder;
    test::PseudoTerminal tester;
    AWU::CFileLogStream log(folder.Path("traffic.log"), AWU::kLogText);
    AWU::CComPort port(WIN::kCom1, &log);
    tester.Send("part");
    AwaitBytes(port, 4);
    tester.HangUp();
    AnsiString text = "untouched";
    // "part" has no line end, so the read fails and the text stays as it was, yet the log must
    // still show the bytes received.
    EXPECT_THROW(port.ReadTill(text, "\n", true), AWU::CPortException);
    EXPECT_EQ(text, "untouched");
    EXPECT_THAT(folder.Read("traffic.log"), HasSubstr("\r\npart###### ComError: 1117"));
}

TEST_F(LoggedPort, AWriteThatDoesNotGoOutInFullFails) {
    // Nobody reads at the other end, so half a million bytes cannot go out within this short time,
    // and a partial write counts as failed.
    const WIN::CCommTimeouts brief(0, 0, 10, 0, 10);
    port.SetTimeouts(&brief);
    EXPECT_FALSE(port.Write(AnsiString::StringOfChar('x', 500'000)));
}

TEST_F(LoggedPort, ClearingDropsWhatIsQueuedAndTheLimitEndsALine) {
    tester.Send("stale");
    // Without this wait "stale" could arrive after the clearing and become the start of the next
    // line.
    AwaitBytes(port, 5);
    port.ClearInQueue();
    tester.Send("endless\n");
    // Three characters are taken before any line end is seen: the result is false, but "end" is
    // handed over.
    port.SetReadLimit(3);
    EXPECT_FALSE(port.ReadTill(text, "\n", true));
    EXPECT_EQ(text, "end");
}

TEST_F(LoggedPort, ABusyPortExistsAndOpensOnceItIsFree) {
    // The fixture's port holds COM1, so this one finds it existing but cannot open it.
    AWU::CComPort second(WIN::kCom1, &log);
    EXPECT_TRUE(second.Exists());
    EXPECT_FALSE(second.IsOpen());
    EXPECT_EQ(second.GetError(), ERROR_ACCESS_DENIED);
    EXPECT_THAT(Log(), HasSubstr(" - existent - busy - 9.60\r\n"));

    const WIN::CComValues wanted{WIN::kBaud19200, WIN::kBits7, WIN::kParityEven, WIN::kStopBits2};
    // Fails because the port is not open, but the values are remembered: the Open() below applies
    // them, as the comparison at the end shows.
    EXPECT_FALSE(second.SetValues(wanted));
    port.Close(false);
    WIN::CComValues values;
    ASSERT_TRUE(second.Open() && second.GetValues(values));
    EXPECT_EQ(values, wanted);
}

TEST_F(LoggedPort, AMissingPortFailsWithTheErrorOfItsOpening) {
    // COM2 has no device here, and -5 and 256 lie outside the range of ports. All three must end
    // in the same error, and none may be taken for another port.
    for (const int number : {1, -5, 256}) {
        AWU::CComPort missing(static_cast<WIN::ECom>(number), &log);
        EXPECT_FALSE(missing.Exists() || missing.IsOpen());
        // The lambda delays the read until the matcher can catch the exception and look at its
        // error code.
        EXPECT_THAT([&] { missing.ReadIt(text, 1); }, testing::Throws<AWU::CPortException>(testing::Property(
                                                          &AWU::CPortException::GetErrorCode, ERROR_FILE_NOT_FOUND)));
    }
    EXPECT_THAT(Log(), HasSubstr("COM2 () - non existent\r\n"));
}

TEST(Com, AParkedPortIsHeldOnlyDuringATransfer) {
    test::PseudoTerminal tester;
    WIN::CCom port(WIN::kCom1, 0);
    // Parks the port instead of closing it for good: it still reports itself open and can
    // transfer, yet a second object can use COM1 in between.
    port.Close(true);
    EXPECT_TRUE(port.WriteString("hi"));
    EXPECT_EQ(tester.Receive(2), "hi");
    EXPECT_TRUE(port.IsOpen());
    EXPECT_TRUE(WIN::CCom(WIN::kCom1, 0).IsUsable());
}

TEST(Com, TheIntervalEndsAReadOnlyAfterTheFirstByte) {
    test::PseudoTerminal tester;
    WIN::CCom port(WIN::kCom1, 0);
    // Just the interval of 20 ms is set. The 100 ms of silence before the first byte must not end
    // the read, while the silence after "a" must: one byte of ten, which is a success marked as
    // incomplete.
    const WIN::CCommTimeouts intervalOnly(20, 0, 0, 0, 0);
    port.SetTimeouts(&intervalOnly);
    const std::jthread late([&] {
        std::this_thread::sleep_for(100ms);
        tester.Send("a");
    });
    AnsiString text;
    EXPECT_TRUE(port.ReadString(text, 10));
    EXPECT_EQ(text, "a");
    EXPECT_TRUE(port.IsIncomplete());
}

TEST(Com, WaitsForAByteAndSetsTheHandshakeLines) {
    test::PseudoTerminal tester;
    WIN::CCom port(WIN::kCom1, 0);
    std::uint32_t events = 0;
    port.SetEvent(EV_RXCHAR);
    tester.Send("a");
    EXPECT_TRUE(port.WaitEvent(events));
    EXPECT_EQ(events, EV_RXCHAR);

    DCB dcb;
    EXPECT_TRUE(port.SetDCB(WIN::EDCB{4}) && port.SetDCB(WIN::EDCB{5}) && port.SetDCB(WIN::EDCB{8}));
    port.GetDCB(dcb);
    // The fields not named here keep their defaults, so the comparison also shows that nothing
    // else has changed.
    EXPECT_EQ(dcb, (DCB{.fDtrControl = DTR_CONTROL_DISABLE, .fRtsControl = RTS_CONTROL_HANDSHAKE}));
}

TEST(ComPorts, NamesAndRatesOutsideTheTables) {
    // Port values count from zero, so COM256 is 255, the highest. Names without the exact prefix
    // and a valid number give -1.
    EXPECT_EQ(WIN::Name2Com("COM256"), 255);
    for (const char* name : {"COM0", "COMX", "LPT1", " COM1"}) {
        EXPECT_EQ(WIN::Name2Com(name), -1) << name;
    }
    EXPECT_EQ(WIN::Int2Baud(115200), 13);
    // The fallback for an unknown rate differs by direction: a number turned into a rate becomes
    // 9600, but a DCB with the same 9601 gives 110.
    EXPECT_EQ(WIN::Int2Baud(9601), WIN::kBaud9600);
    EXPECT_EQ(WIN::Baud2Int(WIN::EBaud{16}), 9600);
    EXPECT_EQ(WIN::CComValues::FromDCB({.BaudRate = 9601}).Baud, WIN::kBaud110);
    EXPECT_EQ(WIN::CCommTimeouts(WIN::kBaud110, 7, 8), WIN::CCommTimeouts(7, 90, 7, 90, 8));
}

TEST(ComPorts, AreListedByNumberAndType) {
    platform::ClearComPorts();
    const test::PseudoTerminal second(2), ninth(9);
    // The entry is in the table but its device does not exist, so COM5 must be missing from both
    // lists below.
    platform::AssignComPort({5, "/dev/ttyUSB-unplugged"});
    WIN::CComNoList ports;
    WIN::GetExistingComPorts(7, ports);
    EXPECT_THAT(ports, ElementsAre(kCom2));
    // The number in a type name is one below the port's, so "serial8" is COM9. COM2 has the type
    // Serial too but not that number, and COM5 fits "vcp" but is unplugged.
    WIN::GetExistingPortsOfTypes(BTL::CStringList(u"vcp,serial8"), 19, ports);
    EXPECT_THAT(ports, ElementsAre(WIN::Int2Com(9)));

    EXPECT_EQ(WIN::GetPortTypeName(WIN::Int2Com(5), true), "VCP4");
    EXPECT_EQ(WIN::GetPortTypeName(kCom2, false), "Serial");
    EXPECT_EQ(WIN::GetPortTypeName(WIN::kCom1, false), "");
}

TEST(ComPorts, ATypeOfDigitsAloneIsReported) {
    const test::ScriptedUser user;
    WIN::CComTypeNameList names;
    // A type name is expected to have letters before its digits; here nothing is left as a name,
    // which the message shows as "name=".
    names.Add(kCom2, "12");
    EXPECT_EQ(WIN::GetPortTypeName(names, kCom2, false), "0");
    EXPECT_TRUE(user.Saw(u"Location:\nGetPortTypeName()::Part3::(name=,tmp=12)\nMessage:\n\t"));
}

TEST(ComPorts, AnAdapterKeepsItsNumberWhateverElseIsPluggedIn) {
    using platform::ComPort;
    // Numbers follow from the device name, not from its place in the list: ttyUSB1 gets 6 although
    // there is no ttyUSB0. The result is sorted by number.
    EXPECT_THAT(platform::NumberComDevices({"/dev/rfcomm0", "/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB1"}),
                ElementsAre(ComPort{1, "/dev/ttyS0"}, ComPort{2, "/dev/rfcomm0"}, ComPort{6, "/dev/ttyUSB1"},
                            ComPort{13, "/dev/ttyACM0"}));
}

}  // namespace
