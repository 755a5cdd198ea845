// A host that offers no function at all. The handshake can happen once in a process, so this is a program of its own.

#include <map>

#include "hostlink/AW_AddIn.h"
#include "hostlink/AW_LST.h"
#include "hostlink/AW_RO_Cursor.h"
#include "hostlink/AW_RO_Database.h"
#include "hostlink/AW_RO_ObjectDef.h"
#include "hostlink/AW_Script.h"
#include "hostlink/AW_StdStream.h"
#include "hostlink/AW_UTL_i18n.h"
#include "hostlink/AW_UserRights.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Module.h"
#include "tests/hostlink/Boundary.h"
#include "tests/support/Assertions.h"

namespace {

using AW::ELinkMode;

// The smallest add-in that can be linked. Its DoCommandLine answer of -2 is negative on purpose of
// the last check, which reads it back through the 64-bit entry.
struct CAddIn : AW::AAddIn {
    UnicodeString GetAddInName() override { return u"TEST::LACKING"; }
    UnicodeString GetVersionText() override { return {}; }
    UnicodeString GetCopyrightText() override { return {}; }
    std::int32_t DoCommandLine(AW::THostValue) override { return -2; }
};

// Decides whether CheckInterface lets a handshake through. It stays false until the test has seen
// the refusals.
bool accepts = false;
int offeredClasses = 0;
std::map<std::string, int> lookups;

constexpr AW::CHostServices kServices{
    .CheckInterface = [](std::uint32_t tag, std::int32_t version) -> std::int32_t {
        return accepts && tag == 0x53462B41 && version == 1100;
    },
    .RegisterClass = [](AW::CLinkBlock*, const char*, AW::TFactory) { ++offeredClasses; },
    .GetClassId = nullptr,
    .Attach = [](AW::AAddIn*, AW::THandle context) { return context; },
    .GetHostFunction = [](const char* className, const char* methodName) -> AW::TAnyFunction {
        // A new key starts at zero, so the first request for a function makes its count 1 and a
        // repeated one 2.
        ++lookups[className + std::string(".") + methodName];
        return nullptr;
    },
};

// Run once before the handshake and twice after it, so the answers must not depend on whether a
// host is linked.
void ExpectNeutralAnswers() {
    EXPECT_EQ(AW::gAddIn->GetTesterName(), u"");
    EXPECT_EQ(AW::gAddIn->ShowLastError(), 0);
    EXPECT_EQ(AW::gAddIn->GetAddInFileName(), GetModuleFileName(nullptr));
    EXPECT_FALSE(AW::CUserRights(nullptr, ELinkMode::Adopt).HasPrivilege(u"GLOBAL", u"DB", 5));
    EXPECT_EQ(AW::CLST(nullptr, ELinkMode::Adopt).ExecuteSelectLST(), 0);
    EXPECT_EQ(AW::CRoDatabase(nullptr, ELinkMode::Adopt).CreateRecord(1), nullptr);
    EXPECT_TRUE(AW::CRoCursor(nullptr, ELinkMode::Adopt).isEof());
    EXPECT_EQ(AW::CRoObjectDef(nullptr, ELinkMode::Adopt).FieldCount, 0);

    AW::CRoRecord record(nullptr, ELinkMode::Adopt);
    EXPECT_FALSE(record.Save());
    // There is no neutral field number to return, so this call raises instead.
    EXPECT_THROW(record.GetFieldNo(u"DEV_NO"), Exception);

    AW::CStdInStream stream(nullptr);
    EXPECT_EQ(stream.tellg(), -1);
    EXPECT_EQ(stream.get(), EOF);

    // These calls still return a value, but they also fail a check. The expected text names the
    // failures in order, separated by a space.
    EXPECT_EQ(test::FailedChecks([] { EXPECT_EQ(AW::CScript().GetHandle(), nullptr); }), "_AW_LinkSupport:52");
    EXPECT_EQ(test::FailedChecks([] { EXPECT_EQ(AW::GetDBLanguage(), u"de"); }), "_AW_LinkSupport:52 AW_UTL_i18n:36");
    // Yes raises, which a destructor must not pass on.
    test::ScriptedUser user;
    delete new AW::CScript(&user);
    EXPECT_TRUE(user.Saw(u"67"));
}

TEST(LackingHost, FromRefusalToHandshakeNothingCrashesAndEachFunctionIsAskedForOnce) {
    // Static, so the block outlives the test body and starts zeroed; AddIn is therefore null until
    // a handshake fills it.
    static AW::CLinkBlock block;
    block.Context = &block;
    block.Services = &kServices;
    MORVI(&block);
    EXPECT_EQ(AW::gLinkBlock, nullptr);

    static CAddIn addIn;
    // An add-in exists now, but accepts is still false, so this call must leave the block
    // untouched as well.
    MORVI(&block);
    EXPECT_EQ(block.AddIn, nullptr);
    EXPECT_EQ(addIn.GetAddInPath(), ExtractFilePath(GetModuleFileName(nullptr)));
    ExpectNeutralAnswers();
    EXPECT_TRUE(lookups.empty());

    accepts = true;
    MORVI(&block);
    EXPECT_EQ(UnicodeString(block.AddInName), u"TEST::LACKING");
    // Attach hands back the context it receives, so the handle is the address of block.
    EXPECT_EQ(addIn.GetHandle(), block.Context);
    ExpectNeutralAnswers();
    ExpectNeutralAnswers();
    // Each also passes on an empty map, so one known key is required first.
    EXPECT_TRUE(lookups.contains("_CRoCursor.isEof"));
    EXPECT_THAT(lookups, testing::Each(testing::Pair(testing::_, 1)));

    // Resets the counter to zero, so that the later check counts only what the repeated handshake
    // offers.
    EXPECT_GT(std::exchange(offeredClasses, 0), 0);
    EXPECT_EQ(test::FailedChecks([] { MORVI(&block); }), "AW_RegisteredClasses:152");
    EXPECT_EQ(offeredClasses, 0);

    std::int64_t wide = 0;
    // The 32-bit -2 has to be widened with its sign; filled up with zeros it would arrive as
    // 4294967294.
    EXPECT_EQ(test::CallEntry(AW::Entry::AddIn::DoCommandLine64, &addIn, 0, &wide), -2);
    EXPECT_EQ(wide, -2);
}

}  // namespace
