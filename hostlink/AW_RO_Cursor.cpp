#include "hostlink/AW_RO_Cursor.h"

#include "hostlink/AW_RO_Database.h"
#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

const bool offered = OfferLinkClass(Entry::RoCursor::NewObject, Entry::RoCursor::DelObject);

}  // namespace

CRoCursor::CRoCursor(const CRoDatabase& database, std::int32_t classId) : CRoCursor(nullptr, ELinkMode::Link) {
    Call<Host::RoCursor::Init>(database.GetHandle(), classId);
}

CRoCursor::CRoCursor(THandle handle, ELinkMode mode) {
    Link<Host::RoCursor::NewLink>(handle, mode, this);
}

CRoCursor::~CRoCursor() {
    Release<Host::RoCursor::DelLink>();
}

void CRoCursor::Open1(std::int32_t value, bool flag) {
    Call<Host::RoCursor::Open1>(value, flag);
}

bool CRoCursor::Open4(const CRoKey& key, const CRoFieldNos& keyFieldNos, const CRoFieldNos& orderFieldNos) {
    return Call<Host::RoCursor::Open4>(key.GetCount(), key.GetValues(), keyFieldNos.GetNumbers(),
                                       orderFieldNos.GetCount(), orderFieldNos.GetNumbers());
}

void CRoCursor::Close() {
    Call<Host::RoCursor::Close>();
}

void CRoCursor::Next() {
    Call<Host::RoCursor::Next>();
}

bool CRoCursor::isEof() const {
    return !FindHostFunction<Host::RoCursor::isEof>() || Call<Host::RoCursor::isEof>();
}

ARoObject* CRoCursor::getCurRecord() const {
    return Call<Host::RoCursor::getCurRecord>();
}

}  // namespace AW
