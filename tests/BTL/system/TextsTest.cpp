#include "BTL/system/BTL_Ci18n.h"
#include "BTL/system/BTL_ID_Strings.h"
#include "BTL/system/BTL_MessageBox.h"
#include "BTL/system/BTL_MsgBoxEx.h"
#include "BTL/system/WIN_Error.h"
#include "platform/rtl/Lists.h"
#include "platform/vcl/Forms.h"
#include "platform/win/LastError.h"
#include "platform/win/Module.h"
#include "tests/BTL/system/Helpers.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace {

using test::Raised;

class Texts : public testing::Test {
protected:
    const platform::Message& Last() const { return user.messages.back(); }

    const test::Installation root;
    test::ScriptedUser user;
};

TEST_F(Texts, WithoutATableEachFormStillSaysSomething) {
    g_IDS.reset();
    EXPECT_EQ(Ci18nRep::GetString(u"id"), u"ERROR: g_IDS not initialized - id");
    EXPECT_EQ(Ci18nRep::GetString(u"s", u"id"), u"ERROR::g_IDS not initialized ::s::id\n");
    EXPECT_EQ(Ci18nRep::GetString_VA(u"id", {u"x"}), u"ERROR::g_IDS not initialized :: id\n");

    Ci18nRep::MessageBox2(u"text", u"caption", MB_OK);
    EXPECT_EQ(Last().text + Last().caption, u"caption::text\nERROR::g_IDS not initialized");
    Ci18nRep::MessageBox2_VA(u"%s", u"caption", MB_OK);
    EXPECT_THAT(ToUtf8(Last().text), testing::MatchesRegex("ERROR:: g_IDS not initialized :: [0-9]+::BTL_Ci18n"));
    EXPECT_EQ(Last().caption, u"caption");
}

TEST_F(Texts, ASectionStaysCurrent) {
    Ci18nRep::MessageBox1(BTL::kSectionBTL, u"kIDS_ProgBarCancel", MB_OK);
    EXPECT_EQ(Last().text, u"Cancel");
    EXPECT_EQ(Ci18nRep::GetString(u"IDS_YES"), u"&Yes");

    user.answers = {IDNO};
    const UnicodeString name = UnicodeString::StringOfChar(u'n', 5000);
    EXPECT_EQ(Ci18nRep::MessageBox1_VASect(BTL::kSectionBTL, u"kIDS_NotFound", MB_YESNO, name.c_str()), IDNO);
    EXPECT_EQ(Last().text, u"\"" + name + u"\" was not found.");
    EXPECT_EQ(Ci18nRep::GetString(u"kIDS_ProgBarCancel"), u"Cancel");
}

TEST_F(Texts, OnlyThePlainBoxesApplyEscapesAndOnlyToTheFormat) {
    BTL::MessageBox1_VA(u"a\\n%s", MB_OK, u"C:\\new");
    EXPECT_EQ(Last().text, u"a\nC:\\new");
    CMsgBoxExRep::MessageBox1_VA(u"a\\n%d", MB_OK, 7);
    EXPECT_EQ(Last().text, u"a\\n7");

    const platform::ResourceStrings strings{{1, u"%d\\tleft"}, {2, u"100%d"}};
    BTL::LoadMessageBox2_VA(1, 2, MB_OK, 3);
    EXPECT_EQ(Last().text + Last().caption, u"3\tleft100%d");
}

class CNumberedTexts : public BTL::AID_Strings {
public:
    UnicodeString GetString(int id) override { return id == 1 ? u"%s: %d" : id == 2 ? u" " : u""; }
};

TEST_F(Texts, AHelpContextAddsTheButtonExceptForNumberedTexts) {
    Ci18nRep::MessageDlg(u"IDS_OK", mtWarning, mbOK, 0);
    EXPECT_EQ(Last().helpContext, std::nullopt);
    Ci18nRep::MessageDlg(u"IDS_OK", mtWarning, mbOK, 5);
    EXPECT_EQ(Last().helpContext, 5);
    CNumberedTexts().MessageDlg(2, mtWarning, mbOK, 5);
    EXPECT_EQ(Last().helpContext, std::nullopt);
}

TEST_F(Texts, NumberedTextsAreFormattedAndListed) {
    CNumberedTexts texts;
    EXPECT_EQ(texts.GetStringDef(2, u"def") + texts.GetStringDef(3, u"def"), u" def");
    EXPECT_EQ(Raised([&] { texts.ThrowMessage_VA(1, 0, u"port", 3); }), u"port: 3");

    g_IDS->LoadFile(root.Write("lists.ids", "[ids_XQ]\n10=[A,B,C]\n11=7,x\n12=[\n"));
    EXPECT_EQ(texts.GetCommaText(12), u"[");
    TStringList list;
    list.Add(u"former");
    user.answers = {IDNO};
    texts.GetStringsEx(10, 11, &list);
    EXPECT_TRUE(user.Saw(u"BTL_ID_Strings"));
    EXPECT_EQ(list.getCommaText(), u"A,B");
    EXPECT_EQ(reinterpret_cast<std::intptr_t>(list.getObject(0)), 7);
    EXPECT_EQ(list.getObject(1), nullptr);
}

TEST_F(Texts, ACancelledQueryLeavesTheValueEmpty) {
    user.onForm = [](TCustomForm& form) { form.Close(); };
    UnicodeString value = u"former";
    EXPECT_FALSE(CNumberedTexts().InputQuery(1, 2, value));
    EXPECT_EQ(value, u"");
    EXPECT_EQ(CNumberedTexts().InputBox(2, 2, 1), u"%s: %d");
}

TEST_F(Texts, ErrorsOfANamedFunctionComeFromTheFileOfTheLanguage) {
    root.SetLanguage("de");
    EXPECT_EQ(WIN::XWinError(11, u"ShellExecute", u"x").getMessage(), u"Die Datei ist kein gültiges Programm.\nx");
    EXPECT_EQ(WIN::GetErrorMessage(99, u"ShellExecute"), u"Unexpected error 99 in ShellExecute.");
    EXPECT_EQ(WIN::GetErrorMessage(99999), u"The function 'FormatMessage' fails.");
    root.SetLanguage("fr");
    EXPECT_EQ(WIN::GetErrorMessage(2, u"ShellExecute"), u"WIN-Error-IDS File is missing.");

    // A code that would lead the file name out of its folder counts as the default.
    root.Write("ProgramData/x.ids", "[ShellExecute]\n11=outside\n");
    for (const char* code : {"../../x", "..\\..\\x"}) {
        root.Write("UserData/Ini/Language.ini", std::string("[MAIN]\r\nLanguage=") + code + "\r\n");
        EXPECT_EQ(WIN::GetErrorMessage(11, u"ShellExecute"), u"Die Datei ist kein gültiges Programm.") << code;
    }
}

TEST_F(Texts, TheLastErrorIsRaisedUnlessThereIsNone) {
    SetLastError(ERROR_SUCCESS);
    WIN::ThrowLastError();
    SetLastError(ERROR_ACCESS_DENIED);
    EXPECT_EQ(Raised<WIN::XLastError>([] { WIN::ThrowLastError(u"Main", 12); }),
              SysErrorMessage(ERROR_ACCESS_DENIED) + u"\nFile:Main\nLine: 12\n");
    EXPECT_EQ(WIN::XLastError().ErrorCode, ERROR_ACCESS_DENIED);
    EXPECT_TRUE(user.messages.empty());
}

}  // namespace
