#include "addin/tester/F6500_com_port.h"
#include "addin/tester/F6500_com_protocol.h"
#include "tests/support/SerialPorts.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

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
    const std::string data = "TEST NUMBER 1\r\n\r\n???TEST NUMBER 2\r\n\r\nTEST NUMBER 3\r\n\r\nEND OF DATA";
    tester.Send(data + "\r\n" + data);
    CDeviceDataProtocol step;
    ASSERT_TRUE(step.Execute(port));
    ASSERT_EQ(step.GetRecords().size(), 3U);
    EXPECT_TRUE(step.GetRecords()[1].Text.EndsWith(u"TEST NUMBER 2\r\n"));
    EXPECT_EQ(step.GetRecords()[2].Text, u"TEST NUMBER 3\r\n");
    EXPECT_EQ(ToUtf8(step.GetText()), data + "\r\n");

    ATesterMessage unparted;
    EXPECT_TRUE(unparted.Receive(port));
    EXPECT_EQ(ToUtf8(unparted.GetText()), data);
}

}  // namespace
}  // namespace F6500
