#include "addin/parser/F6500_types.h"
#include "addin/shell/F6500_addin.h"
#include "addin/transfer/F6500_db_transfer.h"
#include "tests/support/LinkedHost.h"
#include "tests/support/Testing.h"

namespace F6500 {
namespace {

TEST(Transfer, ADevicesIntervalIsItsTypesOrElseTheUnknownTypes) {
    GetAddIn();
    const test::LinkedHost linked;
    linked.Query(R"(
        UPDATE C_DEV_TYPE SET TEST_INTERVAL = 9 WHERE TYPE_ID = -1;
        INSERT INTO C_DEV_TYPE (TYPE_ID, TEST_INTERVAL) VALUES (5, 6);
        INSERT INTO C_DEVICE (DEV_ID, TYPE_ID) VALUES (1, 5), (2, NULL);)");
    CTransfer transfer(nullptr);
    EXPECT_EQ(transfer.GetDeviceTestInterval(1), 6);
    EXPECT_EQ(transfer.GetDeviceTestInterval(2), 9);
    EXPECT_EQ(transfer.GetDeviceTestInterval(3), 9);
}

TEST(Transfer, AValueWithoutANumberIsExplainedInTheUsersLanguage) {
    GetAddIn();
    test::LinkedHost linked;
    linked.Install("data/ids", "AddIns/TESMARO/Data/IDS");
    EXPECT_EQ(TextToDouble(u"230V"), 230);
    try {
        ADD_FAILURE() << TextToDouble(u"OPEN");
    } catch (const Exception& error) {
        EXPECT_EQ(error.getMessage(), u"The measured value holds no number.");
    }
}

}  // namespace
}  // namespace F6500
