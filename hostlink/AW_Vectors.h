/*
 * Names vector types for integers, doubles and class references, and lets an integer vector be
 * made from a capacity alone.
 */
#pragma once

#include "BTL/core/UTL_SV_GSimpleVector.h"

class TMetaClass;

namespace AW {

class CIntVector : public UTL::GSimpleVector<int> {
public:
    CIntVector() = default;
    explicit CIntVector(int capacity) : GSimpleVector(kCapacity, capacity) {}
};

using CDoubleVector = UTL::GSimpleVector<double>;
using CClassVector = UTL::GSimpleVector<const TMetaClass*>;

}  // namespace AW
