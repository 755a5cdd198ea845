/*
 * Drives the link between add-in and host in both directions, with a host that runs in the same
 * process. Tests use wrappers, which act on the host's objects, and call exported entries by class
 * and method name, which reach overrides in the add-in. The module and tester in namespace sample
 * supply those overrides and record what arrives. A tester can be had only after a module is made
 * and the add-in started, which DetectTester does. The tests at the end need no host and check the
 * export map, result texts and language file names.
 */
#include "BTL/streams/BTL_STRM_AStream.h"
#include "hostlink/AW_FuncDscr.h"
#include "hostlink/AW_LST.h"
#include "hostlink/AW_M_Tester.h"
#include "hostlink/AW_MenuItem.h"
#include "hostlink/AW_RegisteredClasses.h"
#include "hostlink/AW_Script.h"
#include "hostlink/AW_StdStream.h"
#include "hostlink/AW_Tester.h"
#include "hostlink/AW_UTL_i18n.h"
#include "hostlink/AW_Values.h"
#include "platform/vcl/Forms.h"
#include "standins/host/Functions.h"
#include "tests/hostlink/Boundary.h"
#include "tests/support/Assertions.h"
#include "tests/support/LinkedHost.h"

namespace sample {

struct CTester : AW::ASafetyTester {
    using ASafetyTester::ASafetyTester;

    UnicodeString GetCaption() override { return {}; }
    UnicodeString GetVersionText() override { return {}; }
    bool IsFunctionAvailable(const UnicodeString&) override { return true; }
    // Adds exactly one result for each run, so the number of stored results tells how often a
    // measurement really took place.
    bool Measure(const UnicodeString&, const AW::CValues& values, AW::CResults& results, AW::THostValue) override {
        results.Add(AW::CResultValue(static_cast<std::uint8_t>(values.GetCount())));
        return true;
    }
    bool GetTesterInfo(AW::CTesterInfo& info) override {
        // Both texts are filled in even when the answer is false, so a test can see whether the
        // entry lets the texts of a refusal through.
        info.SerialNo = info.ExtraText = u"mine";
        return known;
    }
    bool Power(bool on) override {
        switched += on ? "1" : "0";
        return true;
    }

    bool known = false;
    // One character for each call of Power, in order: 1 for on, 0 for off.
    std::string switched;
};

struct CModule : AW::AM_SafetyTester {
    CModule(AW::THandle handle, AW::ELinkMode mode) : AM_SafetyTester(handle, mode) {}

    UnicodeString GetCaption() override { return {}; }
    UnicodeString GetVersionText() override { return {}; }
    void Write(BTL::COutStream& stream) override { stream << "written"; }
    void Read(BTL::CInStream& stream) override { stream >> read; }

    void AddFunctions() override {
        AW::CFuncElecSafetyDscr2 description(u"Load", u"Load test", u"", 0);
        description.AddFuncItem({AW::kItemKindValue, u"Current", u"A"});
        description.AddFuncItem({AW::kItemKindCheck, u"Polarity", u""});
        // Two empty parameters make Load a function of two values. The test of SplitParams relies
        // on that: whatever stands before the last two values is a control value.
        description.ParamItems.AddCopy({});
        description.ParamItems.AddCopy({});
        AddFunction2(description);
    }

    bool DetectTester(AW::ADetectionHandler& handler) override {
        // The null device comes first to show that the handler passes over it: DetectTester takes
        // the device at index 0 and needs the real one there.
        handler.ReportDevice(nullptr);
        handler.ReportDevice(new CTester(this));
        return true;
    }

    AnsiString read;
};

// MakeModule looks the factory up by the text "sample::CModule", so a rename of the class or its
// namespace has to change that text too.
AW::GMetaModule<CModule> metaModule;

}  // namespace sample

namespace {

namespace Entry = AW::Entry;
using test::CallEntry;
using testing::ElementsAre;

class Link : public testing::Test {
protected:
    /// As the host makes it, which works any number of times in a process.
    sample::CModule& MakeModule() {
        auto* module = static_cast<sample::CModule*>(host.addIn.FactoryOf("sample::CModule")(nullptr));
        host.StartAddIn();
        return *module;
    }

    sample::CTester& DetectTester() {
        MakeModule();
        return *static_cast<sample::CTester*>(host.testers.Detect().at(0)->Wrapper<AW::ATester>());
    }

    // Stands before the reference below, which is bound to a part of it.
    test::LinkedHost linked;
    host::Host& host = linked.host;
};

TEST_F(Link, AWrapperReleasesWhatItHoldsUnlessTheHostEndsIt) {
    // The yardstick for the rest: inside the block one object more may exist, after it none.
    // Adopting a null handle and deleting null must therefore add nothing.
    const std::size_t before = host.objects.Count();
    AW::THandle handle = nullptr;
    {
        const AW::CScript script;
        handle = script.GetHandle();
        EXPECT_EQ(host.objects.Get<host::Object>(handle).wrapper, &script);
        // The entry makes a second wrapper for the same handle. Ending that one through DelObject
        // must leave the host's object alive, as the count below proves.
        CallEntry(Entry::Script::DelObject, CallEntry(Entry::Script::NewObject, handle));
        CallEntry(Entry::Script::DelObject, nullptr);
        EXPECT_EQ(AW::CScript(nullptr, AW::ELinkMode::Adopt).GetHandle(), nullptr);
        EXPECT_EQ(host.objects.Count(), before + 1);
    }
    EXPECT_EQ(host.objects.Count(), before);
    EXPECT_THROW(host.objects.Get<host::Object>(handle), Exception);
    // A wrapper from NewObject that is ended by a plain delete reports a failed check. The
    // expected text names a source unit and a line, so moving that check means changing the number
    // here.
    EXPECT_EQ(test::FailedChecks([] { delete CallEntry(Entry::Script::NewObject, nullptr); }), "_AW_LinkSupport:99");
}

TEST_F(Link, EveryLinkClassIsOfferedUnderItsTypeName) {
    for (const std::string name :
         {"CScript", "ADatabase", "CDatabase", "CLST", "CLST_Customer", "CMenuItem", "CUserRights", "CEvalItems",
          "CResults", "CTransfers", "CValues", "CStdTransferInStream", "CRoContainer", "CRoRecord", "CRoDatabase",
          "CRoCursor", "CRoObjectDef", "CRoDbToDbDataCopier"}) {
        EXPECT_NE(host.addIn.FactoryOf("AW::" + name), nullptr) << name;
    }
    EXPECT_NE(host.addIn.FactoryOf("XQRO::AwCDatabase"), nullptr);
}

TEST_F(Link, TheFacadeAndTheTextEntriesAnswer) {
    AW::AAddIn& addIn = *AW::gAddIn;
    EXPECT_EQ(addIn.GetAddInPath(), linked.Path("AddIns/TESMARO") + u"\\");
    EXPECT_EQ(addIn.GetLogFileName(), linked.Path("UserData/Log/AddIn_TESMARO.log"));
    EXPECT_EQ(addIn.GetTesterName(), u"Erika Mustermann");
    EXPECT_EQ(addIn.ShowLastError(), 0);
    EXPECT_EQ(UnicodeString(CallEntry(Entry::AddIn::GetCaption, &addIn)), addIn.GetAppTitle());
    // An empty group name comes back as a pointer to a terminator, not as null.
    EXPECT_EQ(*CallEntry(Entry::AddIn::GetGroupName, &addIn), u'\0');
}

TEST_F(Link, AFormClassWithoutAnAddInWaitsForTheNextInitialisation) {
    MakeModule();
    const TClass queued = TForm::Class();
    const TClass direct = TFrame::Class();
    // Without an add-in the class is held back until the next start, so the one registered second
    // arrives first. The two starts that follow must deliver it once, and must not make a second
    // module.
    AW::AAddIn::RegisterFormClass(nullptr, queued);
    AW::AAddIn::RegisterFormClass(AW::gAddIn, direct);
    host.StartAddIn();
    host.StartAddIn();
    EXPECT_THAT(host.formClasses, ElementsAre(direct, queued));
    EXPECT_EQ(host.objects.All<host::DeviceModule>().size(), 1U);
}

TEST_F(Link, AClickCarriesTheCommandThatTheHostHasNow) {
    struct Receiver : AW::ACommandReceiver {
        void OnCommand(std::int32_t command) override { commands.push_back(command); }
        std::vector<int> commands;
    } receiver;
    AW::CMenuItem* outside = AW::CMenuItem::Create(&receiver, 1, u"Outside", 5, 0);
    AW::CMenuItem* parent = AW::CMenuItem::Create(&receiver, 2, u"Parent", 5, 7);
    AW::CMenuItem* child = parent->AddNew(&receiver, 3, u"Child");
    // The item made with 0 as its last argument does not turn up in the host's menus.
    EXPECT_EQ(host.menus.Find(1), nullptr);
    EXPECT_EQ(parent->GetMenuItem()->getItem(0)->getCaption(), u"Child");

    // Delete spares an item that hangs under a parent, so child may still be used here. Deleting
    // the parent takes it along, which the empty list of entries at the end shows.
    AW::CMenuItem::Delete(child);
    // Changed after the item was made: the click must bring 4, not the 3 that AddNew got.
    child->SetCommand(4);
    host.menus.Click(*host.menus.Find(4));
    EXPECT_THAT(receiver.commands, ElementsAre(4));
    // An item cannot take its own parent as a child, which would close a circle.
    EXPECT_THROW(child->Add(*parent), Exception);

    AW::CMenuItem::Delete(parent);
    AW::CMenuItem::Delete(outside);
    EXPECT_TRUE(host.objects.All<host::MenuEntry>().empty());
}

TEST_F(Link, ASelectionGivesTheWholeIdOfTheFirstRowAndTheUnknownRowComesLast) {
    // No device is stored, which gives 0. The customer list has its unknown row, with id -1, even
    // when empty otherwise, and that row gives way as soon as a real customer exists.
    EXPECT_EQ(AW::CLST(AW::kListDevices).ExecuteSelectLST(), 0);
    EXPECT_EQ(AW::CLST_Customer().ExecuteSelectLST(), -1);
    // An id beyond 32 bits: cut down to them, 5000000000 would come back as 705032704.
    linked.Query("INSERT INTO C_CUSTOMER VALUES (5000000000, 'Big', '1')");
    EXPECT_EQ(AW::CLST_Customer().ExecuteSelectLST(), 5'000'000'000);
    for (const int list : {AW::kListCustomers, AW::kListDeviceTypes, AW::kListCostCentres, AW::kListEmployees}) {
        EXPECT_NE(AW::CLST(list).ExecuteSelectLST(), 0) << list;
    }
    EXPECT_THROW(AW::CLST(2).ExecuteSelectLST(), Exception);
}

TEST_F(Link, AModuleAnnouncesItsFunctionsAndStreamsItself) {
    sample::CModule& module = MakeModule();
    // Asks for the functions through the entry; the host must end up with one function, not with a
    // second copy of it.
    CallEntry(Entry::Module::ReAddFunctions, &module);
    const auto& functions = host.objects.Get<host::DeviceModule>(module.GetHandle()).functions;
    ASSERT_EQ(functions.size(), 1U);
    EXPECT_EQ(functions[0].items.at(1).Caption, u"Polarity");
    EXPECT_NE(CallEntry(Entry::Object::GetAddInCID, &module), 0);

    TMemoryStream stream;
    CallEntry(Entry::Object::Write, &module, &stream);
    // Nothing rewinds the stream here. The second write has to go behind the first, and the read
    // still has to begin at the first byte to give the word twice.
    CallEntry(Entry::Object::Write, &module, &stream);
    CallEntry(Entry::Object::Read, &module, &stream);
    EXPECT_EQ(module.read, "writtenwritten");
}

TEST_F(Link, ControlValuesAreSplitFromTheParameters) {
    sample::CTester& tester = DetectTester();
    // The last two values are the parameters. A single value before them is the number; of two or
    // more, the first is the flag, the second the number, and a third, like the 9, is ignored. The
    // number is cut toward zero, so -2.7 gives -2 and 3.9 gives 3, and 1e300, which no 32-bit
    // integer holds, gives 0.
    const struct {
        std::vector<double> values;
        bool flag;
        int number;
    } cases[] = {
        {{0.5, 0.7}, false, 0},         {{-2.7, 0.5, 0.7}, false, -2},  {{1, 3, 0.5, 0.7}, true, 3},
        {{0, 3.9, 0.5, 0.7}, false, 3}, {{1, 4, 9, 0.5, 0.7}, true, 4}, {{1e300, 0.5, 0.7}, false, 0},
    };
    // Shared by the cases, so each call must replace the parameters that the one before left, not
    // add to them.
    AW::CValues params;
    for (const auto& expected : cases) {
        const AW::CValues values;
        host::Get<host::Values>(values.GetHandle()).values = expected.values;
        // Both outputs start with a wrong value, so a call that leaves one untouched fails, even
        // in the case without control values, which expects false and 0.
        bool flag = !expected.flag;
        std::int32_t number = 99;
        tester.SplitParams(u"Load", AW::CValues(values), flag, number, &params);
        EXPECT_EQ(std::pair(flag, number), std::pair(expected.flag, expected.number));
        EXPECT_THAT(host::Get<host::Values>(params.GetHandle()).values, ElementsAre(0.5, 0.7));
    }
}

TEST_F(Link, ATesterAnswersThroughItsEntriesAndItsModule) {
    sample::CTester& tester = DetectTester();
    CallEntry(Entry::Tester::Complete, &tester);
    for (const int state : {-1, 0, 2, 1}) {
        CallEntry(Entry::Tester::Complete2, &tester, state);
    }
    // Only this trace tells what the calls above did, and in which order: on, off, off, on.
    EXPECT_EQ(tester.switched, "1001");

    AW::CTesterInfo info;
    EXPECT_FALSE(CallEntry(Entry::Tester::GetTesterInfo, &tester, &info));
    // What the tester filled in before it refused must not reach the caller. After a success the
    // serial number comes through, while the extra text stays empty.
    EXPECT_EQ(info.SerialNo, u"");
    tester.known = true;
    EXPECT_TRUE(CallEntry(Entry::Tester::GetTesterInfo, &tester, &info));
    EXPECT_EQ(info.SerialNo + u"|" + info.ExtraText, u"mine|");

    AW::CFuncElecSafety function;
    // This tester was not detected and has no module behind it, so no function is found. The
    // detected one finds Load, which its module announced.
    EXPECT_EQ(sample::CTester(nullptr, AW::ELinkMode::Link).GetFuncInfo(u"Load", function), 0);
    EXPECT_NE(tester.GetFuncInfo(u"Load", function), 0);
    EXPECT_EQ(function.Name, u"Load");

    // The user cancels the first dialog and confirms the second. Only the second one measures,
    // hence the single result.
    const test::ScriptedUser user({IDCANCEL, IDOK});
    AW::CResults results;
    EXPECT_FALSE(tester.ExecuteMeasureDialog(u"Load", AW::CValues(), results, nullptr));
    EXPECT_TRUE(tester.ExecuteMeasureDialog(u"Load", AW::CValues(), results, nullptr));
    EXPECT_EQ(host::Get<host::Results>(results.GetHandle()).results.size(), 1U);
}

TEST_F(Link, AHostStreamLosesNoByteThatWasPeekedAt) {
    AW::CStdTransferInStream stream(nullptr, AW::ELinkMode::Link);
    // The literal is in two parts because the b would otherwise count as another digit of the hex
    // escape. The byte 0xFF is there because a signed char turns it into -1, the value of EOF;
    // peek must give 255.
    host::Get<host::Stream>(stream.GetHandle()).bytes =
        "\xFF"
        "bcd";
    EXPECT_EQ(CallEntry(Entry::TransferInStream::SetStreambufLink, &stream, stream.GetHandle()), stream.GetHandle());

    char block[3] = {};
    EXPECT_EQ(stream.peek(), 255);
    stream.read(block, 2);
    EXPECT_STREQ(block,
                 "\xFF"
                 "b");
    EXPECT_EQ(stream.peek(), 'c');
    // Two bytes were read and the third only peeked at, so the position is 2, not 3.
    EXPECT_EQ(stream.tellg(), 2);
    EXPECT_EQ(stream.seekg(-1, std::ios::end).get(), 'd');
    EXPECT_EQ(stream.seekg(1).get(), 'b');
    // Position 4 is just behind the four bytes: a valid place to go to, with nothing to read.
    EXPECT_EQ(stream.seekg(4).get(), EOF);
}

TEST(ExportMap, NamesAreExactAndATakenOneIsReported) {
    EXPECT_NE(JV::GetAddInFunction("AAddIn", "Init"), nullptr);
    EXPECT_EQ(JV::GetAddInFunction("AAddIn", "init"), nullptr);
    const AW::TAnyFunction first = [] {};
    // The bodies differ so that a linker that merges equal functions cannot give both one address,
    // which would hide which of them is registered.
    const AW::TAnyFunction second = [] { std::abort(); };
    JV::RegisterFunction(first, "CTest", "Twice");
    EXPECT_EQ(test::FailedChecks([&] { JV::RegisterFunction(second, "CTest", "Twice"); }), "JV_FunctionExportMap:39");
    // The clash is reported, yet the later function takes the name.
    EXPECT_EQ(JV::GetAddInFunction("CTest", "Twice"), second);
}

TEST(ResultValue, ReadsATestersTextInAnyLocale) {
    // A text without a number gives 0 and a prefix: blanks give the sign ¬, a question mark gives
    // itself. A minus counts as a prefix too, so "-5" has the value 5.
    const struct {
        const char16_t* text;
        char16_t prefix;
        double value;
    } cases[] = {
        {u"  ", u'¬', 0}, {u" <0.10 ", u'<', 0.1}, {u"0,5", 0, 0.5}, {u".5", 0, 0.5},
        {u",5", 0, 0.5},  {u"-5", u'-', 5},        {u"?", u'?', 0},
    };
    // German writes the decimal point as a comma. Texts with either sign must read the same
    // whichever locale is set.
    for (const char16_t* locale : {u"C", u"de_DE"}) {
        test::UseLocale(locale);
        for (const auto& [text, prefix, value] : cases) {
            const AW::CResultValue result{UnicodeString(text)};
            EXPECT_EQ(std::pair(int{result.Prefix}, result.Value), std::pair(int{prefix}, value)) << ToUtf8(text);
        }
    }
    const AW::CResultValue result(u"<0.10");
    // "0.10" has two digits after the point, the closing zero included, and one before it.
    EXPECT_EQ(std::pair(result.Precision, result.Digits), std::pair(2, 1));
}

TEST(IdsFileLanguage, OnlyTheLanguagePartIsReplaced) {
    EXPECT_EQ(AW::GetIdsFileLanguage(u"Model", u"Model_en_GB.ids"), u"en_GB");
    // A file name that belongs to another model gives de.
    EXPECT_EQ(AW::GetIdsFileLanguage(u"Model", u"Other_en_GB.ids"), u"de");
    EXPECT_EQ(AW::SetIdsFileLanguage(u"Model", u"en_GB", u"Model_de.ids"), u"Model_en_GB.ids");
    EXPECT_EQ(AW::SetIdsFileLanguage(u"Model", u"de", u"Model_en_GB.ids"), u"Model_de.ids");
    // A name that does not end in .ids comes back unchanged.
    EXPECT_EQ(AW::SetIdsFileLanguage(u"Model", u"en_GB", u"Model_de.txt"), u"Model_de.txt");
}

}  // namespace
