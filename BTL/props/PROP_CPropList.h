#pragma once

#include <vector>

#include "platform/rtl/TypeInfo.h"

namespace PROP {

class CFilter;

/// The published properties of a class, in the platform's order: all, those of some kinds, or those that a filter
/// takes. A null filter takes all.
class CPropList {
public:
    explicit CPropList(TClass cls);
    CPropList(TClass cls, TTypeKinds kinds);
    CPropList(TClass cls, const CFilter* filter);
    explicit CPropList(TObject* obj);
    CPropList(TObject* obj, TTypeKinds kinds);
    CPropList(TObject* obj, const CFilter* filter);

    int GetCount() const { return static_cast<int>(items_.size()); }
    /// The index is not checked.
    const TPropInfo* getItem(int index) const { return items_[index]; }
    const TPropInfo* operator[](int index) const { return getItem(index); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void Build(TClass cls, TTypeKinds kinds);
    void Build(TClass cls, const CFilter* filter);

    std::vector<const TPropInfo*> items_;
};

}  // namespace PROP
