#pragma once

// Link the libraries standin_host and hostlink.

#include "hostlink/AW_AddIn.h"
#include "standins/host/Host.h"
#include "tests/support/HostDatabase.h"
#include "tests/support/Installation.h"

namespace test {

/// The real host inside this process, in a temporary installation with a new database. One at a time.
///
/// The first one shakes hands with the process's add-in object, or with a bare one if there is none.
/// The add-in is not initialised until `host.StartAddIn()`.
class LinkedHost : public Installation {
public:
    explicit LinkedHost(const std::string& language = "en_GB") : Installation(language) {
        if (!Link().AddIn()) {
            if (!AW::gAddIn) {
                static BareAddIn addIn;
            }
            Link().ShakeHands(&MORVI, &MORVI_RO);
        }
    }
    ~LinkedHost() { host.StopAddIn(); }

    /// As QueryHostDatabase. It sees what has been committed.
    std::string Query(const std::string& sql) const { return QueryHostDatabase(*this, sql); }

    host::Host host{Link(), {}};

private:
    struct BareAddIn : AW::AAddIn {
        UnicodeString GetAddInName() override { return u"TEST::BARE"; }
        UnicodeString GetVersionText() override { return {}; }
        UnicodeString GetCopyrightText() override { return {}; }
    };

    /// Never destroyed, as the add-in keeps the link block for the life of the process.
    static host::AddInLink& Link() {
        static auto* link = new host::AddInLink;
        return *link;
    }
};

}  // namespace test
