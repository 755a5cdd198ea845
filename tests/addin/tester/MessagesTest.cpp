#include <chrono>
#include <thread>

#include "addin/tester/F6500_com_port.h"
#include "addin/tester/F6500_com_protocol.h"
#include "platform/win/Clock.h"
#include "tests/addin/parser/Fixture.h"
#include "tests/support/SerialPorts.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

/// Silence before the tester has begun what `read` waits for: a plain time-out, not the one of a tester that broke off.
template <class BrokenOff, class Read>
void ExpectPlainTimeOut(Read read) {
    try {
        read();
        ADD_FAILURE() << "no time-out";
    } catch (const BrokenOff&) {
        ADD_FAILURE() << "nothing had begun";
    } catch (const AWU::CTimeoutException&) {
    }
}

class Messages : public testing::Test {
protected:
    test::PseudoTerminal tester;
    CCom_Port port{WIN::kCom1, nullptr, 0};
};

TEST_F(Messages, AnUnknownCommandSendsNothing) {
    for (const int command : {-1, 0, 1, 14, 25, 29, 30}) {
        EXPECT_EQ(CProtocolDoCommand(command).Execute(port), command >= 1 && command <= 29) << command;
    }
    EXPECT_EQ(tester.Receive(4), "\0010|\x19");
}

TEST_F(Messages, StrayBytesAfterTheFirstRecordLoseNoOther) {
    const std::string data = "TEST NUMBER 1\r\n\r\n???TEST NUMBER 2\r\n\r\nTEST NUMBER 3\r\n\r\nEND OF DATA\r\n";
    // A second transmission right after the end mark is read as well, and what may follow an end is no record.
    tester.Send(data + data + "\r\n\x1A");
    CDeviceDataProtocol step;
    ASSERT_TRUE(step.Execute(port));
    ASSERT_EQ(step.GetRecords().size(), 6U);
    // Every byte stays as it came: the garbled mark is not mended into a record start.
    EXPECT_EQ(step.GetRecords()[1].Text, u"???TEST NUMBER 2\r\n");
    EXPECT_EQ(step.GetRecords()[2].Text, u"TEST NUMBER 3\r\n");
    EXPECT_EQ(step.GetRecords()[3].Text, u"TEST NUMBER 1\r\n");
    EXPECT_EQ(ToUtf8(step.GetText()), data + data + "\r\n\x1A");

    ATesterMessage unparted;
    tester.Send(data);
    EXPECT_TRUE(unparted.Receive(port));
    EXPECT_EQ(ToUtf8(unparted.GetText()), data.substr(0, data.size() - 2));
}

TEST_F(Messages, WhatFollowsTheEndMarkIsReadUntilTheLineIsQuiet) {
    // A tester that restarts may take its time; a prompt at the very end is named, and is no record.
    std::jthread sender([&] {
        tester.Send("TEST NUMBER 1\r\n\r\nEND OF DATA\r\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        tester.Send("ZUZAV TEST RECORDS\r\nMODEL 6500\r\nSN 1\r\n\r\nTEST NUMBER 2\r\n\r\nEND OF DATA\r\nREADY\r\n> ");
    });
    CDeviceDataProtocol step;
    ASSERT_TRUE(step.Execute(port));
    ASSERT_FALSE(step.GetRecords().empty());
    EXPECT_EQ(step.GetRecords().back().Text, u"TEST NUMBER 2\r\n");
    EXPECT_EQ(step.GetTail(), "READY\r\n>");
}

/// Per record: P a passed report, F a failed one, - none, and the user hears of it.
std::string Outcomes(const std::vector<CProtokoll>& records) {
    std::string outcomes;
    for (const CProtokoll& record : records) {
        outcomes += GetsPassedReport(record) ? 'P' : GetsReport(record) ? 'F' : '-';
    }
    return outcomes;
}

std::string Texts(const std::vector<CProtokoll>& records) {
    std::string texts;
    for (const CProtokoll& record : records) {
        texts += (record.Damaged ? "damaged: " : "") + ToUtf8(record.Text) + "|";
    }
    return texts;
}

TEST_F(Messages, TheLineAndAFileCutTheSameBytesAlike) {
    using namespace std::string_literals;
    const std::string sound = "TEST NUMBER 1\r\nDATE 05-MAR-21\r\nITEM A\r\nVISUAL P\r\n\r\n";
    const std::string failed = "TEST NUMBER 2\r\nDATE 05-MAR-21\r\nITEM B\r\nVISUAL F\r\n\r\n";
    const std::string oversized = "TEST NUMBER 3\r\n" + std::string(kMaxBlockLength, 'x') + "\r\n\r\n";
    const struct {
        std::string records;
        std::string outcomes;
    } cases[] = {
        {sound + failed, "PF"},
        // A stray empty line parts the earth test from its record, which must not pass without it.
        {"TEST NUMBER 1\r\nDATE 05-MAR-21\r\nITEM A\r\nVISUAL P\r\n\r\nEARTH 1.87 OHM F\r\n\r\n" + failed, "--F"},
        {sound + "TEST NUMBER 2\r\nDATE 05-MAR-21\r\nITEM B\r\nVISUAL P\r\n\n" + failed, "PPF"},
        {sound + "XYZT NUMBER 2\r\nDATE 05-MAR-21\r\nITEM B\r\nVISUAL F\r\n\r\n", "PF"},
        // Each garbled start is an entry of its own, and no tests of the record before it.
        {sound + "TEXT NUMBER 2\r\nVISUAL F\r\n\r\nTEXT NUMBER 3\r\nVISUAL F\r\n\r\n" + sound, "P--P"},
        {sound + "XEST NUMBER 2\r\nDATE 05-MAR-21\r\nVISUAL F\r\n\r\n" + sound, "PFP"},
        {sound + "TEST\r\nDATE 05-MAR-21\r\nSITE Acme\r\nVISUAL F\r\n\r\n" + sound, "PFP"},
        // Tests that a stray empty line parted from their record, also with their first line spoilt.
        {sound + "INS 500V\r\nINS 1 0.4 MOHM F\r\n\r\n" + sound, "--P"},
        {sound + "NS 500V\r\nINS 1 0.4 MOHM F\r\n\r\n" + sound, "--P"},
        {sound + "EARTH 1.87 OHM\r\n\r\n" + sound, "--P"},
        {sound + oversized + sound, "P-P"},
        // What follows an end mark is read on both roads: a stray mark, or a tester that restarts after the end.
        {sound + "END OF DATA\r\n" + failed, "PF"},
        {sound + "END OF DATA\r\n\r\n" + failed, "PF"},
        {sound + "END OF DATA\r\n\x1A\r\nZUZAV TEST RECORDS\r\nMODEL 6500\r\nSN 2\r\n\r\n" + failed, "PF"},
        {sound + "END OF DATA\r\nZUZAV TEST RECORDS\r\nMODEL 6500\r\nSN 2\r\n\r\n" + failed, "PF"},
        {sound + "END OF DATA\r\n  \r\n\0\x1A"s, "P"},
        // A prompt after the end mark is no record, with or without an empty line of its own.
        {sound + failed + "END OF DATA\r\nREADY\r\n> ", "PF"},
        {sound + "END OF DATA\r\n\x04\r\n\r\n\x03", "P"},
        // A record with a digit there is none that could be read, but no prompt either.
        {sound + "END OF DATA\r\nREADY 2\r\n", "P-"},
        {sound + "TEST NUMBER 2\r\n\0DATE 05-MAR-21\r\nITEM B\r\nVISUAL F\r\n\r\n"s, "PF"},
        // Three garbled bytes that spell the start of the end mark end nothing: the records after them come too.
        {sound + "ENDT NUMBER 2\r\nDATE 05-MAR-21\r\nITEM B\r\nVISUAL F\r\n\r\n" + sound + failed, "PFPF"},
        {sound + "END NUMBER 2\r\nVISUAL F\r\n\r\n" + failed, "P-F"},
    };
    const test::TempFolder folder;
    const CConversionRules rules = Rules();
    for (const auto& [records, outcomes] : cases) {
        SCOPED_TRACE(records.substr(0, 200));
        const std::string header = "MODEL 6500\r\nSN 1\r\n\r\n";
        const std::string end = "END OF DATA\r\n";
        const auto fromFile = ReadExport(folder.Write("tests.flk", header + records + end), folder.Path(), rules);

        // The line holds less than a long record.
        std::jthread sender([&] { tester.Send(header + records + end); });
        CDeviceSBProtocol startBlock;
        CDeviceDataProtocol data;
        ASSERT_TRUE(startBlock.Execute(port));
        // A record that is too long makes the read incomplete, and the reading goes on.
        EXPECT_EQ(data.Execute(port), records.find(oversized) == records.npos);
        sender.join();
        const auto fromLine = ConvertBlocks(startBlock.GetText(), data.GetRecords(), rules);

        EXPECT_EQ(Texts(fromLine), Texts(fromFile));
        EXPECT_EQ(Outcomes(fromLine), outcomes);
        EXPECT_EQ(Outcomes(fromFile), outcomes);
    }
}

TEST_F(Messages, SilenceAfterTheFirstByteOfARecordSaysHowManyCame) {
    platform::SetClockSpeed(400);
    // A cut end mark is no end.
    for (const char* cut : {"TES", "END OF DA", "END OF DATA", "END OF DATA\r"}) {
        tester.Send(std::string("TEST NUMBER 1\r\n\r\nTEST NUMBER 2\r\n\r\n") + cut);
        try {
            CDeviceDataProtocol().Execute(port);
            ADD_FAILURE() << "no time-out after " << cut;
        } catch (const CTesterFellSilent& silence) {
            EXPECT_EQ(silence.GetRecordCount(), 2U);
        }
    }
    // Silence before anything came is a time-out like any other.
    ExpectPlainTimeOut<CTesterFellSilent>([&] { CDeviceDataProtocol().Execute(port); });
}

/// After a read that gave up, so that the sender can end.
void TakeTheRestOffTheLine(CCom_Port& port) {
    try {
        for (AnsiString rest;; port.ReadIt(rest, 1)) {
        }
    } catch (const AWU::CTimeoutException&) {
    }
}

TEST_F(Messages, AFullMemoryOfSoundRecordsIsNoNoise) {
    // A tester's full memory is far more than a line may send without an empty line, and each record ends with one.
    std::string records;
    std::size_t count = 0;
    while (records.size() < 6 * static_cast<std::size_t>(kMaxBlockLength)) {
        const std::string number = std::to_string(++count);
        records += "TEST NUMBER " + number + "\r\nDATE 05-MAR-21\r\nITEM A" + number + "\r\nVISUAL P\r\n\r\n";
    }
    std::jthread sender([&] { tester.Send(records + "END OF DATA\r\n"); });
    CDeviceDataProtocol data;
    try {
        EXPECT_TRUE(data.Execute(port));
    } catch (const CLineNoiseException&) {
        ADD_FAILURE() << "taken for noise";
        platform::SetClockSpeed(400);
        TakeTheRestOffTheLine(port);
    }
    ASSERT_EQ(data.GetRecords().size(), count);
    EXPECT_EQ(data.GetRecords().back().Text, u"TEST NUMBER " + IntToStr(static_cast<std::int64_t>(count)) +
                                                 u"\r\nDATE 05-MAR-21\r\nITEM A" +
                                                 IntToStr(static_cast<std::int64_t>(count)) + u"\r\nVISUAL P\r\n");
}

TEST_F(Messages, ALineThatNeverEndsABlockSendsNoise) {
    platform::SetClockSpeed(400);
    std::jthread sender([&] { tester.Send("TEST NUMBER 1\r\n" + std::string(6 * kMaxBlockLength, 'x')); });
    EXPECT_THROW(CDeviceDataProtocol().Execute(port), CLineNoiseException);
    TakeTheRestOffTheLine(port);
}

TEST_F(Messages, TheStartBlockEndsWhereTheRecordsBegin) {
    using namespace std::string_literals;
    platform::SetClockSpeed(400);
    const std::string records = "TEST NUMBER 1\r\nDATE 05-MAR-21\r\n\r\nEND OF DATA\r\n";
    const struct {
        std::string sent;
        std::string text;
    } cases[] = {
        {"\r\nZUZAV\r\nSN 4"s + '\0' + "711\r\n" + '\0' + "\r\n" + records, "\r\nZUZAV\r\nSN 4711\r\n\r\n"},
        // The tester left out the empty line: the record's first line is the records' all the same.
        {"ZUZAV\r\nSN 4711\r\n" + records, "ZUZAV\r\nSN 4711\r\n\r\n"},
    };
    for (const auto& [sent, text] : cases) {
        SCOPED_TRACE(text);
        tester.Send(sent);
        CDeviceSBProtocol startBlock;
        ASSERT_TRUE(startBlock.Execute(port));
        EXPECT_EQ(ToUtf8(startBlock.GetText()), text);
        CDeviceDataProtocol data(startBlock.GetRecordsBegun());
        ASSERT_TRUE(data.Execute(port));
        ASSERT_EQ(data.GetRecords().size(), 1U);
        EXPECT_EQ(data.GetRecords().front().Text, u"TEST NUMBER 1\r\nDATE 05-MAR-21\r\n");
    }
    // Silence amid the block is no tester that has not begun.
    tester.Send("ZUZAV\r\nSN 47");
    EXPECT_THROW(CDeviceSBProtocol().Execute(port), CStartBlockBroken);
    tester.Send("\r\n");
    ExpectPlainTimeOut<CStartBlockBroken>([&] { CDeviceSBProtocol().Execute(port); });
}

}  // namespace
}  // namespace F6500
