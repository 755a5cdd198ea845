#include "BTL/core/UTL_SV_IntVector.h"

#include <numeric>

#include "platform/rtl/Lists.h"

namespace UTL {
namespace {

constexpr char kIntVectorUnit[] = "UTL_SV_IntVector";
enum CheckLine { kSetObjectsLine = 90, kMoveObjectsLine = 105 };

}  // namespace

int CIntVector::GetSum() const {
    // NOLINTNEXTLINE(bugprone-fold-init-type): unsigned, so that an overflow wraps.
    return static_cast<int>(std::accumulate(begin(), end(), 0U));
}

void CIntVector::SetObjects(const TStrings* strings) {
    if (!Verify(strings != nullptr, kIntVectorUnit, kSetObjectsLine)) {
        return;
    }
    clear();
    reserve(strings->getCount());
    for (int i = 0; i < strings->getCount(); ++i) {
        push_back(static_cast<int>(reinterpret_cast<std::intptr_t>(strings->getObject(i))));
    }
}

void CIntVector::MoveObjectsTo(TStrings* strings) const {
    if (!Verify(strings != nullptr, kIntVectorUnit, kMoveObjectsLine)) {
        return;
    }
    for (int i = 0; i < std::min(getCount(), strings->getCount()); ++i) {
        strings->setObject(i, reinterpret_cast<TObject*>(std::intptr_t{(*this)[i]}));
    }
}

}  // namespace UTL
