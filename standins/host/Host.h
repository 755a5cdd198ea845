#pragma once

#include <map>
#include <memory>
#include <vector>

#include "standins/host/AddInLink.h"
#include "standins/host/Frontend.h"
#include "standins/host/Installation.h"
#include "standins/host/Menus.h"
#include "standins/host/Objects.h"
#include "standins/host/Records.h"
#include "standins/host/Rights.h"
#include "standins/host/Storage.h"
#include "standins/host/Testers.h"

class TMetaClass;

namespace host {

/// Everything that the host functions work on. There is one at a time, and it outlives the add-in's module, whose
/// unloading still calls it. Main thread only.
class Host {
public:
    /// Prepares the installation and opens its database.
    Host(AddInLink& link, Rights userRights);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// Raises when there is none. Called from another thread than the one that made the host, it reports misuse.
    /// The add-in has it called for each value that it reads or writes.
    static Host& Get() { return onThisThread_ ? *onThisThread_ : Refuse(); }

    /// After the handshake.
    void StartAddIn();
    /// Ends all that the host holds of the add-in, apart from the menu entries that the add-in ends itself.
    void StopAddIn();
    /// Call it after each command. Rolls back a transaction left open, which is a misuse, and frees the records.
    void EndCommand();

    /// The caller owns it. Null returns to the host without a window.
    void SetFrontend(Frontend* frontend) { frontend_ = frontend ? frontend : &noWindow_; }
    Frontend& GetFrontend() const { return *frontend_; }

    /// A closed data set over these columns and lookups. The host keeps it, and hands it out again when so asked.
    TDataSet& VirtualQuery(const RecordClass& table, const std::vector<UnicodeString>& columns);

    AddInLink& addIn;
    const Installation installation;
    Rights rights;
    Storage storage{installation.DatabaseFile(), installation.language, installation.databaseRoom};
    Objects objects;
    Records records{storage, objects, addIn};
    Menus menus{objects, addIn};
    Testers testers{objects, addIn};
    std::vector<const TMetaClass*> formClasses;
    /// Why the host has last refused something without raising; empty when it has not.
    UnicodeString lastError;

private:
    [[noreturn]] static Host& Refuse();

    /// The host on the thread that made it, and null on every other one.
    static inline thread_local Host* onThisThread_ = nullptr;
    Frontend noWindow_;
    Frontend* frontend_ = &noWindow_;
    std::map<UnicodeString, std::unique_ptr<TUniQuery>> queries_;
};

}  // namespace host
