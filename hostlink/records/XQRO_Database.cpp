#include "hostlink/records/XQRO_Database.h"

#include "hostlink/AW_RegisteredClasses.h"
#include "hostlink/records/XQRO_Classes.h"

namespace XQRO {
namespace {

const bool registered = AW::RegisterClass<AwCDatabase>();

}  // namespace

AW::ARoObject* AwCDatabase::CreateObject(std::int32_t classId) {
    // clang-format off
    switch (classId) {
#define XQRO_BASE(...)
#define XQRO_CLASS(id, Name, ...) case id: return new Name;
#include "hostlink/records/XQRO_Catalogue.inc"
        default: return nullptr;
    }
    // clang-format on
}

}  // namespace XQRO
