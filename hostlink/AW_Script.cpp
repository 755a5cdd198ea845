/*
 * Ties a script wrapper to its host object: construction links a new handle or adopts a given one,
 * and destruction releases it.
 */
#include "hostlink/AW_Script.h"

#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

const bool offered = OfferLinkClass(Entry::Script::NewObject, Entry::Script::DelObject);

}  // namespace

CScript::CScript(THandle handle, ELinkMode mode) {
    Link<Host::Script::NewLink>(handle, mode, this);
}

CScript::~CScript() {
    Release<Host::Script::DelLink>();
}

}  // namespace AW
