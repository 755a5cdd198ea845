#pragma once

#include "BTL/collections/BTL_STR_StringList.h"
#include "addin_base/AWU_AddIn.h"
#include "platform/win/Module.h"
#include "tests/support/Desktop.h"
#include "tests/support/Installation.h"
#include "tests/support/Testing.h"

namespace test {

/// An add-in without a host. Its module is the installation's "Bin/host.exe".
class AddIn : public AWU::AAddIn {
public:
    AddIn() {
        versionInfo_.CompanyName = u"Maker";
        versionInfo_.ProductName = u"[My Tester] Big one;Small one";
        versionInfo_.FileVersion = u"1.2";
        versionInfo_.FileDate = u"24.12.2023";
    }

    void AfterFirstUse() override { ++initialisations; }
    void GetSupportFiles(BTL::CStringList& files) override { files.AddStrings(supportFiles); }

    using AAddIn::versionInfo_;
    int initialisations = 0;
    std::vector<UnicodeString> supportFiles;
};

/// An installed add-in, and a desktop that only records what it is asked to start.
class AddInFixture : public testing::Test {
protected:
    static constexpr char kSettings[] = "UserData/Ini/host.ini";

    AddInFixture() { platform::SetExecutableFileName(installation.Path("Bin/host.exe")); }

    Installation installation;
    Desktop desktop;
    AddIn addIn;
};

}  // namespace test
