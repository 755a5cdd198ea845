#include "BTL/props/PASO_CReader.h"

#include "BTL/core/BTL_MC_ClassUtilities.h"
#include "BTL/core/BTL_MC_Classes.h"
#include "BTL/core/UTL_Assert.h"
#include "platform/rtl/MetaClass.h"

namespace PASO {

CReader::CReader(TClass cls)
    : class_(cls), designerMethod_(cls ? cls->MethodAddress(u"CreateComponentByDesigner") : nullptr) {}

TComponent* CReader::ReadComponentRes(TComponent* root) {
    root_ = root;
    TResourceStream stream(platform::ModuleOf(class_), class_ ? class_->ClassName() : UnicodeString(), RT_RCDATA);
    TReader reader(&stream);
    reader.OnCreateComponent = Bind<&CReader::CreateComponent>(this);
    reader.OnFindComponentClass = Bind<&CReader::FindComponentClass>(this);
    reader.OnFindMethod = Bind<&CReader::FindMethod>(this);
    reader.OnError = Bind<&CReader::Error>(this);

    TComponent* result = nullptr;
    try {
        result = reader.ReadRootComponent(root);
    } catch (const Exception& error) {
        bool handled = false;
        Error(&reader, error.getMessage(), handled);
        if (!handled) {
            throw;
        }
    }
    if (smAfterReadEvent) {
        smAfterReadEvent(result);
    }
    return result;
}

void CReader::ClearEvents() {
    smCreateComponentByDesigner = nullptr;
    smAfterReadEvent = nullptr;
}

void CReader::CreateComponent(TReader* reader, TClass cls, TComponent*& component) {
    if (designerMethod_ && root_) {
        const TMethod method = platform::BindPublished(root_, designerMethod_, typeid(TCreateComponentEvent));
        platform::PropertyType<TCreateComponentEvent>::Unpack(method)(reader, cls, component);
    }
    if (!component && smCreateComponentByDesigner) {
        smCreateComponentByDesigner(reader, cls, component);
    }
}

void CReader::FindComponentClass(TReader*, const UnicodeString& className, TClass& cls) {
    cls = FindFieldClassByName(class_, className);
    if (!cls) {
        cls = BTL::GetComponentClass(className);
    }
}

void CReader::FindMethod(TReader*, const UnicodeString& name, void*& address, bool& error) {
    address = UTL::Verify(class_, "PASO_CReader", 168) ? class_->MethodAddress(name) : nullptr;
    error = !address;
}

}  // namespace PASO
