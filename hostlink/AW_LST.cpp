#include "hostlink/AW_LST.h"

#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

const bool offered = [] {
    OfferLinkClass(Entry::List::NewObject, Entry::List::DelObject);
    return OfferLinkClass(Entry::CustomerList::NewObject, Entry::CustomerList::DelObject);
}();

}  // namespace

CLST::CLST(std::int32_t listNumber) : CLST(nullptr, ELinkMode::Link) {
    listNumber_ = listNumber;
    Call<Host::List::SetTableDialog>(listNumber);
}

CLST::CLST(THandle handle, ELinkMode mode) {
    Link<Host::List::NewLink>(handle, mode, this);
}

CLST::~CLST() {
    Release<Host::List::DelLink>();
}

std::int64_t CLST::ExecuteSelectLST() {
    return Call<Host::List::ExecuteSelectLST>();
}

CLST_Customer::CLST_Customer(THandle handle, ELinkMode mode) {
    Link<Host::CustomerList::NewLink>(handle, mode, this);
}

CLST_Customer::~CLST_Customer() {
    Release<Host::CustomerList::DelLink>();
}

std::int64_t CLST_Customer::ExecuteSelectLST() {
    return Call<Host::CustomerList::ExecuteSelectLST>();
}

}  // namespace AW
