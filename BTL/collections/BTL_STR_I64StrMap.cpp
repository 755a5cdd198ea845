#include "BTL/collections/BTL_STR_I64StrMap.h"

#include "BTL/collections/BTL_STR_StringIdPairList.h"
#include "BTL/text/BTL_STR_StringsUpdate.h"

namespace BTL {

CI64StrMap& CI64StrMap::operator=(const CI64StrMap& other) {
    texts_ = other.texts_;
    ids_.reset();
    return *this;
}

CI64StrMap& CI64StrMap::operator=(const CI64StrMap* other) {
    return *this = other ? *other : CI64StrMap();
}

void CI64StrMap::Clear() {
    ids_.reset();
    texts_.clear();
}

void CI64StrMap::Add(std::int64_t id, const UnicodeString& text) {
    UnicodeString& held = texts_.try_emplace(id, text).first->second;
    if (held != text) {
        held = text;
        ids_.reset();
    } else if (ids_) {
        (*ids_)[text] = id;
    }
}

int CI64StrMap::Erase(std::int64_t id) {
    if (texts_.erase(id) == 0) {
        return 0;
    }
    ids_.reset();
    return 1;
}

void CI64StrMap::Delete(const UnicodeString& text) {
    if (std::int64_t id = 0; GetKey(text, id)) {
        Erase(id);
    }
}

UnicodeString CI64StrMap::GetString(std::int64_t id) const {
    const auto entry = texts_.find(id);
    return entry != texts_.end() ? entry->second : UnicodeString();
}

const UnicodeString& CI64StrMap::operator[](std::int64_t id) {
    if (!Contains(id)) {
        Add(id, {});
    }
    return texts_[id];
}

bool CI64StrMap::GetKey(const UnicodeString& text, std::int64_t& id) const {
    if (!ids_) {
        ids_.emplace();
        for (const auto& [key, held] : texts_) {
            (*ids_)[held] = key;
        }
    }
    const auto entry = ids_->find(text);
    if (entry != ids_->end()) {
        id = entry->second;
    }
    return entry != ids_->end();
}

std::int64_t CI64StrMap::Find(const UnicodeString& text) const {
    std::int64_t id = 0;
    GetKey(text, id);
    return id;
}

void CI64StrMap::AddStringsTo(TStrings* lines) const {
    const CStringsUpdate update(lines);
    for (const auto& [id, text] : texts_) {
        lines->Add(text);
    }
}

void CI64StrMap::GetStrings(TStrings* lines) const {
    lines->Clear();
    AddStringsTo(lines);
}

void CI64StrMap::AddStringIdPairsTo(TStringList* list) const {
    for (const auto& [id, text] : texts_) {
        AddStringIdPair(list, text, id);
    }
}

void CI64StrMap::GetStringIdPairs(TStringList* list) const {
    list->Clear();
    AddStringIdPairsTo(list);
}

void CI64StrMap::SetStringIdPairs(const TStringList* list, std::int64_t skipId) {
    Clear();
    for (int i = 0; i < list->getCount(); ++i) {
        if (const std::int64_t id = GetIdAt(list, i); id != skipId) {
            Add(id, list->getString(i));
        }
    }
}

}  // namespace BTL
