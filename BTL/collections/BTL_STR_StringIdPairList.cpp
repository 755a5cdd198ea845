#include "BTL/collections/BTL_STR_StringIdPairList.h"

namespace BTL {
namespace {

struct TId : TObject {
    explicit TId(std::int64_t value) : id(value) {}

    std::int64_t id;
};

}  // namespace

void AddStringIdPair(TStringList* list, const UnicodeString& text, std::int64_t id) {
    list->setOwnsObjects(true);
    list->AddObject(text, id != 0 ? new TId(id) : nullptr);
}

void SetIdAt(TStringList* list, int index, std::int64_t id) {
    list->setOwnsObjects(true);
    if (auto* held = dynamic_cast<TId*>(list->getObject(index))) {
        held->id = id;
    } else {
        list->setObject(index, new TId(id));
    }
}

std::int64_t GetIdAt(const TStrings* list, int index) {
    const auto* held = index >= 0 ? dynamic_cast<const TId*>(list->getObject(index)) : nullptr;
    return held ? held->id : 0;
}

}  // namespace BTL
