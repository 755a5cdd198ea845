#include "tests/system/Reviews.h"
#include "tests/system/harness/Display.h"

namespace test {
namespace {

using F6500::EIDS;

class ReviewWindow : public ReviewTest {
protected:
    std::string Focus(EIDS title) const { return display.Focus(host.Text(static_cast<int>(title))); }

    testing::AssertionResult RowsBecome(const std::string& columns, const std::string& rows) const {
        return testing::AssertionResult(Eventually([&] { return Rows(columns) == rows; })) << Rows(columns);
    }

    Display display;
};

TEST_F(ReviewWindow, MarkCorrectFilterAndImportByMouseAndKeys) {
    // The middle of the check boxes of the first row, and the distance to those of the next.
    constexpr int kMarkX = 40;
    constexpr int kFirstRowY = 52;
    constexpr int kRowHeight = 19;

    host.Write("import.flk", ThreeRecords());
    const Process program({host.Native("Bin/host")}, display.GetEnvironment());
    const std::string main = display.Focus("^TESMARO Host$");
    display.Press({"alt+d", "Down", "Return"});
    Focus(EIDS::FileDialogTitle);
    display.Type(host.Native("import.flk"));
    display.Press({"Return"});
    const std::string grid = Focus(EIDS::ReviewTitle);

    display.Click(grid, kMarkX, kFirstRowY);
    display.Click(grid, kMarkX, kFirstRowY + 2 * kRowHeight);
    display.Press({"Up", "space", "Down"});
    ASSERT_TRUE(RowsBecome("DOIMPORT", "1\n1\n1"));

    // Into the customer of the last row, where typing opens the list and searches it.
    display.Press({"Right", "Right", "Right", "Right", "Right", "Right", "F2", "o", "Return"});
    ASSERT_TRUE(RowsBecome("CUST_APP", std::string("Acme\nAcme\n") + kOddCustomer));

    // "No. (tester)" <> "D2"
    display.Press({"alt+f", "Return"});
    display.Focus("^Filter$");
    display.Press({"Tab", "x", "Tab", "Down", "Down", "Down", "Tab", "Down", "Down", "Tab", "D", "2", "Tab", "Return",
                   "Tab", "Tab", "Return"});
    display.AwaitClosed("^Filter$");

    Focus(EIDS::ReviewTitle);
    display.Press({"alt+t"});
    display.Focus("^TESMARO Host$", main);
    display.Press({"Return"});
    ASSERT_TRUE(RowsBecome("ISIMPORTED", "1\n0\n1")) << program.Output();
    EXPECT_EQ(Reports(), std::string("D1|Acme\nD3|") + kOddCustomer);
    EXPECT_EQ(Verdicts(), "D1|0\nD3|3");

    // Past the count of stored reports, closing names D2, which is not stored: No keeps the grid open, Yes closes it.
    display.Focus("^TESMARO Host$", main);
    display.Press({"Return"});
    for (const char* answer : {"Escape", "Return"}) {
        Focus(EIDS::ReviewTitle);
        display.Press({"alt+d", "Up", "Return"});
        display.Focus("^TESMARO Host$", main);
        display.Press({answer});
    }
    display.AwaitClosed(host.Text(static_cast<int>(EIDS::ReviewTitle)));
    EXPECT_EQ(Rows("ISIMPORTED"), "1\n0\n1");
}

}  // namespace
}  // namespace test
