#include "hostlink/AW_Module.h"

#include "hostlink/AW_DetectionHandler.h"
#include "hostlink/AW_VclStream.h"
#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

using JV::Export;

void ExportObject() {
    namespace E = Entry::Object;
    ExportDelObject(E::DelObject);
    Export<&AObject::GetAddInCID>(E::GetAddInCID);
    Export(E::Write, [](AObject* object, TStream* stream) {
        CVclOutStream adapter(stream);
        object->Write(adapter);
    });
    Export(E::Read, [](AObject* object, TStream* stream) {
        CVclInStream adapter(stream);
        object->Read(adapter);
    });
}

void ExportModule() {
    namespace E = Entry::Module;
    ExportDelObject(E::DelObject);
    Export<&AModule::UserCancel>(E::UserCancel);
    Export<&AModule::GetCaption>(E::GetCaption);
    Export<&AModule::GetVersionText>(E::GetVersionText);
    Export(E::Init, [](AModule* module) {
        module->Init();
        module->AddFunctions();
    });
    Export<&AModule::AddFunctions>(E::ReAddFunctions);
    for (const auto& entry : {E::Open, E::Close, E::IsActive}) {
        Export(entry, [](AModule*) { return true; });
    }
    Export<&AModule::HasHelp>(E::HasHelp);
    Export<&AModule::ExecuteHelp>(E::ExecuteHelp);
    Export<&AModule::HasOptionsDialog>(E::HasOptionsDialog);
    Export<&AModule::ExecuteOptionsDialog>(E::ExecuteOptionsDialog);
}

const bool exported = [] {
    ExportObject();
    ExportModule();
    Export(Entry::DeviceModule::DetectDevices, [](AM_Device* module, const CDetectionCallbacks* callbacks) {
        CDetectionHandler handler(callbacks);
        return module->DetectDevices(handler);
    });
    return true;
}();

}  // namespace

AObject::~AObject() {
    Release<Host::Object::DelLink>();
}

std::int32_t AObject::GetAddInCID() const {
    return gLinkBlock ? gLinkBlock->Services->GetClassId(gLinkBlock, GetTypeName(typeid(*this)).c_str()) : 0;
}

AM_Device::AM_Device(THandle handle, ELinkMode mode) {
    Link<Host::DeviceModule::NewLink>(handle, mode, this);
}

}  // namespace AW
