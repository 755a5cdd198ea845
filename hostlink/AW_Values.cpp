/*
 * Wraps the host's lists for measuring calls, and turns a tester's text into a result block. The
 * lists keep no elements here: reading, changing and copying are calls to the host, which give 0
 * or do nothing when it lacks the function. CResultValue is parsed here instead, and reaches the
 * host by address through CResults::Add.
 */
#include "hostlink/AW_Values.h"

#include "BTL/text/BTL_STR_Numbers.h"
#include "hostlink/_AW_LinkSupport.h"

namespace AW {
namespace {

const bool offered = [] {
    JV::Export(Entry::Results::GetVersion, [](CResults*) { return 1; });
    // Gives back what the buffer points to, or a default value for a null pointer; the results
    // object is not used.
    JV::Export(Entry::Results::GetTransferBuffer,
               [](CResults*, const THostValue* buffer) { return buffer ? *buffer : THostValue(); });
    JV::Export(Entry::EvalItems::GetVersion, [](CEvalItems*) { return 0; });
    OfferLinkClass(Entry::Values::NewObject, Entry::Values::DelObject);
    OfferLinkClass(Entry::Results::NewObject, Entry::Results::DelObject);
    OfferLinkClass(Entry::Transfers::NewObject, Entry::Transfers::DelObject);
    return OfferLinkClass(Entry::EvalItems::NewObject, Entry::EvalItems::DelObject);
}();

}  // namespace

CValues::CValues(THandle handle, ELinkMode mode) {
    Link<Host::Values::NewLink>(handle, mode, this);
}

CValues::~CValues() {
    Release<Host::Values::DelLink>();
}

// A memberwise copy would share the handle, and both destructors would release it. So a new host
// list is linked first, and the host then copies the values into it.
CValues::CValues(const CValues& source) : CValues() {
    Call<Host::Values::Copy>(source.GetHandle());
}

double CValues::operator[](std::int32_t index) const {
    return Call<Host::Values::ConstArrayIdxOp>(index);
}

std::int32_t CValues::GetCount() const {
    return Call<Host::Values::GetCount>();
}

void CValues::AddLastOf(const CValues& source, std::int32_t count) {
    Call<Host::Values::AddLastOf>(source.GetHandle(), count);
}

void CValues::Clear() {
    Call<Host::Values::Clear>();
}

CResultValue::CResultValue(const UnicodeString& text) {
    UnicodeString number = text.Trim();
    // This has to come before number[1], the first character, which an empty text does not have.
    if (number.IsEmpty()) {
        Prefix = kNoValue;
        return;
    }
    // GetPrefix knows only the locale's separator, and would make 5 of a tester's ".5".
    if (number[1] != u'.' && number[1] != u',') {
        Prefix = static_cast<char16_t>(BTL::GetPrefix(number));
    }
    // The prefix must be gone before the format and the value are read: " >299" is trimmed, loses
    // its ">" to Prefix, and leaves "299" to be parsed.
    if (Prefix != 0) {
        number.Delete(1, 1);
    }
    BTL::GetFloatFormat(number, Precision, Digits);
    Value = BTL::ToDoubleDef(number, 0.0);
}

CResults::CResults(THandle handle, ELinkMode mode) {
    Link<Host::Results::NewLink>(handle, mode, this);
}

CResults::~CResults() {
    Release<Host::Results::DelLink>();
}

void CResults::Add(const CResultValue& value) {
    Call<Host::Results::Add>(&value);
}

CTransfers::CTransfers(THandle handle, ELinkMode mode) {
    Link<Host::Transfers::NewLink>(handle, mode, this);
}

CTransfers::~CTransfers() {
    Release<Host::Transfers::DelLink>();
}

CEvalItems::CEvalItems(THandle handle, ELinkMode mode) {
    Link<Host::EvalItems::NewLink>(handle, mode, this);
}

CEvalItems::~CEvalItems() {
    Release<Host::EvalItems::DelLink>();
}

}  // namespace AW
