#include <filesystem>

#include "BTL/system/BTL_SYS_Internet.h"
#include "BTL/system/BTL_SYS_Mapi.h"
#include "BTL/system/WIN_Exception.h"
#include "BTL/system/WIN_Shell.h"
#include "platform/rtl/Lists.h"
#include "platform/win/Mail.h"
#include "tests/BTL/system/Helpers.h"
#include "tests/support/Desktop.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

using testing::ElementsAre;

class Shell : public testing::Test {
protected:
    static auto Opened(const std::string& what) { return ElementsAre("xdg-open", what); }

    const test::Installation root;
    test::Desktop desktop;
};

TEST_F(Shell, NoTextAddsAFieldToAMail) {
    BTL::ExecEMailTo(u"a@b.c", u"R&D #1", u"ü\n&bcc=x@y");
    BTL::ExecEMailTo(u"a@b.c?cc=x", {}, u"only");
    EXPECT_EQ(BTL::SendEMail("s", "", "", "", "A", "SMTP:a@b.c", "B", "", true), SUCCESS_SUCCESS);
    BTL::SendEMail("", "", "", "", "A", "a@b.c", "B", "d@e.f", true);
    BTL::ExecHttp(u"example.org/?a=1&b=2");
    EXPECT_THAT(desktop.launches,
                ElementsAre(Opened("mailto:a@b.c?subject=R%26D%20%231&body=%C3%BC%0A%26bcc%3Dx%40y"),
                            Opened("mailto:a@b.c%3Fcc%3Dx?body=only"), Opened("mailto:a@b.c?subject=s"),
                            Opened("mailto:a@b.c,d@e.f"), Opened("http://example.org/?a=1&b=2")));
}

TEST_F(Shell, AMailThatWasNotSentIsReported) {
    const test::ScriptedUser user;
    EXPECT_EQ(BTL::SendEMail("s", "t", "", "", "A", "a@b.c", "", "", false), MAPI_E_NOT_SUPPORTED);
    EXPECT_TRUE(desktop.launches.empty());
    desktop.accepts = false;
    EXPECT_EQ(BTL::SendEMail("s", "t", "", "", "A", "a@b.c", "", "", true), MAPI_E_FAILURE);
    ASSERT_EQ(user.messages.size(), 2U);
    EXPECT_EQ(user.messages[0].text, u"The e-mail could not be sent.");
}

TEST_F(Shell, DocumentsGoToTheDesktopAndProgramsStart) {
    WIN::ShellOpen(root.Write("a b;$(c).txt", "text"));
    WIN::ShellPrint(root.Path("a b;$(c).txt"));
    WIN::ShellExplore(root.Path("Bin"));
    const UnicodeString program = root.Write("Инструмент", "#!/bin/sh\n");
    std::filesystem::permissions(root.Native("Инструмент"), std::filesystem::perms::owner_all);
    WIN::ShellExecuteW(u"open", program, u"\"x y\" z", {}, 0);

    EXPECT_THAT(desktop.launches,
                ElementsAre(Opened(root.Native("a b;$(c).txt")), ElementsAre("lp", root.Native("a b;$(c).txt")),
                            Opened(root.Native("Bin")), ElementsAre(root.Native("Инструмент"), "x y", "z")));
    EXPECT_EQ(WIN::FindExecutableW(program), program);
}

TEST_F(Shell, FailuresHaveTexts) {
    const UnicodeString missing = root.Path("missing");
    // Named as the user knows it.
    EXPECT_EQ(test::Raised<WIN::XWinError>([&] { WIN::ShellOpen(missing); }),
              u"The file was not found.\n" + FromUtf8(root.Native("missing")));
    EXPECT_THROW(WIN::FindExecutableW(missing), WIN::XWinError);

    EXPECT_EQ(WIN::ShellErrorMessage(2, u"x"), u"ShellExecute: x\n\nThe file was not found.");
    EXPECT_EQ(WIN::ShellErrorMessage(7, {}), u"ShellExecute\n\nAn unknown error has occurred.");
    for (int result = -1; result <= 33; ++result) {
        const UnicodeString text = WIN::ShellErrorMessage(result, {});
        EXPECT_TRUE(text.IsEmpty() == (result == 33) && !text.Contains(u"::")) << result;
    }
}

TEST_F(Shell, ADropReplacesTheList) {
    TStringList names;
    names.Add(u"former");
    WIN::DragQueryFiles(new TDroppedFiles{{u"b", u"a"}}, &names);
    EXPECT_EQ(names.getCommaText(), u"b,a");
}

}  // namespace
