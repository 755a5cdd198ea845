#pragma once

#include "BTL/core/UTL_SV_GNumberVector.h"

class TStrings;

namespace UTL {

class CIntVector : public GNumberVector<int> {
public:
    using GNumberVector::GNumberVector;

    /// Wraps on overflow.
    int GetSum() const;

    /// Becomes the numbers that the list keeps in its object slots.
    void SetObjects(const TStrings* strings);
    /// Writes the items into the list's object slots, as far as both reach. The vector keeps them.
    void MoveObjectsTo(TStrings* strings) const;
};

}  // namespace UTL
