#pragma once

#include "BTL/collections/BTL_VARI_CNativeIntVariantMap.h"
#include "platform/vcl/ListControls.h"

namespace BTL {
class CI64StrMap;
class TStringIdPairList;
}  // namespace BTL

/// A combo box whose items can each carry a value, such as a record id. The items' objects hold the keys of the values
/// and are not for the caller's use. An index outside the items raises the list's error.
class TCTL_ComboBox : public TComboBox {
public:
    DECLARE_CLASS();
    explicit TCTL_ComboBox(TComponent* owner) : TComboBox(owner) {}

    void Clear() override;
    void DeleteSelected() override;

    /// Unassigned for an item without a value.
    Variant getValue(int index) const { return values_.Find(KeyAt(index)); }
    void setValue(int index, const Variant& value);
    /// 0 for a value that is no number.
    std::int64_t getId(int index) const;
    void setId(int index, std::int64_t id) { setValue(index, id); }

    // The same for the selected item. Without one there is no value to read, and writing is a failed precondition.
    Variant getItemValue() const;
    void setItemValue(const Variant& value);
    std::int64_t getItemId() const;
    void setItemId(std::int64_t id) { setItemValue(id); }

    /// Both replace the items; null leaves none. The id 0 gives an item without a value.
    void SetStringIdPairs(const BTL::TStringIdPairList* list);
    void SetStringIdPairs(const BTL::CI64StrMap* map);

private:
    int KeyAt(int index) const;

    BTL::CNativeIntVariantMap values_;
};
