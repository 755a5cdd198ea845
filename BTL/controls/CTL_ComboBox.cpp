#include "BTL/controls/CTL_ComboBox.h"

#include "BTL/collections/BTL_STR_I64StrMap.h"
#include "BTL/collections/BTL_STR_StringIdPairList.h"
#include "BTL/core/BTL_VARI_Utilities.h"
#include "platform/rtl/MetaClass.h"

DEFINE_CLASS(TCTL_ComboBox, TComboBox)

namespace {

constexpr int kNoKey = 0;
constexpr int kNoSelectionLine = 96;

}  // namespace

void TCTL_ComboBox::Clear() {
    values_.clear();
    TComboBox::Clear();
}

void TCTL_ComboBox::DeleteSelected() {
    if (getItemIndex() >= 0) {
        values_.Delete(KeyAt(getItemIndex()));
    }
    TComboBox::DeleteSelected();
}

int TCTL_ComboBox::KeyAt(int index) const {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(getItems()->getObject(index)));
}

void TCTL_ComboBox::setValue(int index, const Variant& value) {
    if (const int key = KeyAt(index); key != kNoKey) {
        values_[key] = value;
    } else {
        getItems()->setObject(index, reinterpret_cast<TObject*>(std::intptr_t{values_.Append(value)}));
    }
}

std::int64_t TCTL_ComboBox::getId(int index) const {
    return BTL::ToInt64Def(getValue(index), 0);
}

Variant TCTL_ComboBox::getItemValue() const {
    return getItemIndex() < 0 ? Unassigned() : getValue(getItemIndex());
}

void TCTL_ComboBox::setItemValue(const Variant& value) {
    // After a No the list raises its index error.
    UTL::Verify(getItemIndex() >= 0, "CTL_ComboBox", kNoSelectionLine);
    setValue(getItemIndex(), value);
}

std::int64_t TCTL_ComboBox::getItemId() const {
    return BTL::ToInt64Def(getItemValue(), 0);
}

void TCTL_ComboBox::SetStringIdPairs(const BTL::TStringIdPairList* list) {
    Clear();
    const int count = list ? list->getCount() : 0;
    for (int pair = 0; pair < count; ++pair) {
        const int index = getItems()->Add(list->getString(pair));
        if (const std::int64_t id = list->getId(pair); id != 0) {
            setId(index, id);
        }
    }
}

void TCTL_ComboBox::SetStringIdPairs(const BTL::CI64StrMap* map) {
    BTL::TStringIdPairList list;
    if (map) {
        map->GetStringIdPairs(&list);
    }
    SetStringIdPairs(&list);
}
