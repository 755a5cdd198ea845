/*
 * Answers questions about user rights by passing them to the host with the handle that
 * construction linked or adopted. The destructor releases that handle, whichever way it came.
 */
#include "hostlink/AW_UserRights.h"

#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

const bool offered = OfferLinkClass(Entry::UserRights::NewObject, Entry::UserRights::DelObject);

}  // namespace

CUserRights::CUserRights(THandle handle, ELinkMode mode) {
    Link<Host::UserRights::NewLink>(handle, mode, this);
}

CUserRights::~CUserRights() {
    Release<Host::UserRights::DelLink>();
}

bool CUserRights::HasPrivilege(const UnicodeString& group, const UnicodeString& right, std::int32_t level,
                               std::int32_t option) const {
    return Call<Host::UserRights::HasPrivilege>(group, right, level, option);
}

}  // namespace AW
