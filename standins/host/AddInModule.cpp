#include "standins/host/AddInModule.h"

#include <dlfcn.h>

#include "platform/ids/StringTable.h"
#include "platform/vcl/Application.h"
#include "platform/win/Paths.h"

namespace host {
namespace {

template <class Function>
Function* Symbol(void* library, const char* name) {
    void* symbol = dlsym(library, name);
    if (!symbol) {
        throw Exception(u"The module exports no " + FromUtf8(name) + u", so it is no add-in.");
    }
    return reinterpret_cast<Function*>(symbol);
}

}  // namespace

AddInModule::AddInModule(Host& host)
    : host_(host), library_(dlopen(platform::ToNativePath(host.installation.AddInFile()).c_str(), RTLD_NOW)) {
    if (!library_) {
        throw Exception(u"The add-in cannot be loaded: " + FromUtf8(dlerror()));
    }
    UnicodeString failure;
    try {
        Start();
        return;
    } catch (...) {
        // The exception's class may live in the module, so it has to end before the module does.
        failure = platform::CurrentExceptionMessage();
    }
    Unload();
    // The add-in's failure is told in the user's language, so its heading must be too.
    const UnicodeString told = I18N_ValueEvalSect(u"ids_Host", u"AddInNotStarted", failure);
    throw Exception(told.IsEmpty() ? u"The add-in cannot be started: " + failure : told);
}

void AddInModule::Start() {
    auto* entry = Symbol<decltype(MORVI)>(library_, "MORVI");
    host_.addIn.ShakeHands(entry, Symbol<decltype(MORVI_RO)>(library_, "MORVI_RO"));
    attached_ = true;
    host_.StartAddIn();
}

void AddInModule::Unload() noexcept {
    try {
        if (attached_) {
            host_.StopAddIn();
        }
    } catch (...) {
        // Objects of the module may still be about, so it has to stay.
        Application->HandleException(nullptr);
        return;
    }
    dlclose(library_);
}

}  // namespace host
