#pragma once

#include "BTL/collections/BTL_STR_StringList.h"
#include "BTL/core/UTL_AutoPtr.h"

namespace BTL {

/// Makes the object it owns, and is itself shared through UTL::GAutoPtr.
template <class T>
class GAutoPascalObject : public GPascalObject<T>, public UTL::AAutoObj {};

/// A string list that is shared through UTL::GAutoPtr. A copy has its own lines and its own owners.
class CAutoStringList : public GAutoPascalObject<TStringList>, public MStringList {
public:
    CAutoStringList() : MStringList(get()) {}
    CAutoStringList(const CAutoStringList& other) : CAutoStringList() { Assign(other); }

    CAutoStringList& operator=(const CAutoStringList& other) {
        Assign(other);
        return *this;
    }
};

}  // namespace BTL
