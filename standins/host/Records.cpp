/*
 * Keeps a single object per database row, in step with storage, until Clear. Fetch returns a known
 * object or has Make build one together with the add-in's counterpart, which links back while
 * making_ names its class. Save writes a record, then passes its id down its chain of lists and
 * saves their items. Objects are stamped with the number of the transaction that touched them, and
 * Rollback picks by these stamps what to read again.
 */
#include "standins/host/Records.h"

#include <algorithm>
#include <utility>

namespace host {
namespace {

constexpr char16_t kPastAscii = 0x80;
/// The room that a list makes for its items at its first one. The allocator's smallest block holds as many
/// pointers as this, so a list of one item takes no more memory than without it, and most lists hold fewer.
constexpr std::size_t kFirstItems = 3;

/// True when that changed a text.
bool NarrowTexts(Row& key) {
    bool changed = false;
    const auto ascii = [](char16_t character) { return character < kPastAscii; };
    for (TFieldValue& value : key) {
        // ASCII stays as it is.
        if (auto* text = std::get_if<UnicodeString>(&value); text && !std::ranges::all_of(text->view(), ascii)) {
            // Characters that the code page lacks come back replaced: under Windows-1252 é
            // survives and the text counts as unchanged, while a Cyrillic letter does not.
            const UnicodeString narrowed = AnsiString(*text);
            changed |= std::exchange(*text, narrowed) != narrowed;
        }
    }
    return changed;
}

/// Forgets the class of the record being made once it is made, or has failed.
struct Making {
    // Needed when the add-in links nothing or throws: the next unrelated Link would otherwise size
    // its object for this class.
    ~Making() { type = nullptr; }
    const RecordClass*& type;
};

/// Leaves the values blank.
void Blank(std::span<TFieldValue> /*values*/) {}

}  // namespace

// Link runs while the add-in builds its object, or is called here for a plain one. It takes the
// class out of making_ and sizes the values by it, 22 of them for C_DEV_TYPE.
template <class T, class NewObject, class Fill>
T& Records::Make(const RecordClass& type, const NewObject& newPlainObject, const Fill& fill) {
    AW::THandle handle = nullptr;
    making_ = &type;
    const Making forget{making_};
    if (const auto* database = objects_.Find<DatabaseLink>(factory_)) {
        handle = addIn_.Call(AW::Entry::RoDatabase::NewRoObject, database->Wrapper<AW::CRoDatabase>(), type.id);
    }
    T& object = handle ? objects_.Get<T>(handle) : Link<T>(nullptr);
    if (!handle) {
        object.wrapper = addIn_.Call(newPlainObject, object.handle);
    }
    // A type means that the object is already in use; a wrong number of values means that it was
    // linked without making_, and filling it could run past its block.
    if (object.type || object.values.size() != type.columns.size()) {
        ReportMisuse(u"The add-in's object for a new record of " + type.name + u" was not linked for it.");
    }
    object.type = &type;
    fill(object.values);
    object.touchedIn = transaction_;
    return object;
}

Record& Records::Create(const RecordClass& table) {
    return Create(table, Blank);
}

template <class Fill>
Record& Records::Create(const RecordClass& table, const Fill& fill) {
    return *records_.emplace_back(&Make<Record>(table, AW::Entry::RoRecord::NewObject, fill));
}

Record* Records::Fetch(const RecordClass& table, std::int64_t id) {
    if (Record* cached = byId_.Find(table.id, id)) {
        return cached;
    }
    std::optional<Row> row = storage_.Read(table, id);
    if (!row) {
        return nullptr;
    }
    Record& record = Create(table, [&row](std::span<TFieldValue> values) { std::ranges::move(*row, values.begin()); });
    byId_.Put(table.id, id, &record);
    return &record;
}

std::vector<std::int64_t> Records::Search(const RecordClass& table, std::span<const std::int32_t> keyFields, Row key,
                                          std::span<const std::int32_t> orderFields) {
    std::vector<std::int64_t> ids = storage_.Search(table, keyFields, key, orderFields);
    // The narrowed key is tried only when the exact one finds nothing and narrowing altered it, so
    // an ASCII key costs one search.
    return ids.empty() && NarrowTexts(key) ? storage_.Search(table, keyFields, key, orderFields) : ids;
}

void Records::RefuseId() {
    ReportMisuse(u"The id of a record is the host's to give.");
}

// A new record is inserted even if nothing was set, a stored one updated only when changed. Its
// lists are walked either way, since an item may have changed by itself.
bool Records::Save(Record& record) {
    record.touchedIn = record.changedIn = transaction_;
    if (!record.IsStored()) {
        storage_.Insert(*record.type, record.values);
        byId_.Put(record.type->id, record.Id(), &record);
    } else if (record.changed && !storage_.Update(*record.type, record.values)) {
        return false;
    }
    record.changed = false;

    // Items need their parent's id, so they come after it: a new report that gets id 7 puts 7 in
    // its list and in REPORT_ID of the items, which then pass their own ids to their results.
    for (List* list = record.firstList; list; list = list->nextList) {
        list->values.front() = record.Id();
        list->touchedIn = transaction_;
        for (Record* item : list->items) {
            Set(*item, list->type->parentSlot, record.Id());
            if (!Save(*item)) {
                return false;
            }
        }
    }
    return true;
}

RoObject* Records::Follow(Record& record, const Reference& reference) {
    const RecordClass& target = ClassOf(reference.target);
    if (target.items) {
        List& list = ListOf(record, target);
        Reload(list);
        return &list;
    }
    // A reference without a column has no slot, which SlotOf reports.
    const int slot = reference.slot >= 0 ? reference.slot : record.type->SlotOf(reference.column);
    const auto* id = std::get_if<std::int64_t>(&record.values[slot]);
    return id ? Fetch(target, *id) : nullptr;
}

void Records::Refer(Record& record, const Reference& reference, const Record* target) {
    if (reference.column.IsEmpty() || (target && (target->type->id != reference.target || !target->IsStored()))) {
        ReportMisuse(u"A reference of " + record.type->name + u" can lead only to a saved record of its class.");
    }
    Set(record, reference.slot, target ? target->values.front() : TFieldValue());
}

void Records::Append(List& list, Record& item) {
    if (item.type->id != list.type->items) {
        ReportMisuse(list.type->name + u" cannot hold a record of " + item.type->name + u".");
    }
    if (std::ranges::find(list.items, &item) == list.items.end()) {
        list.items.reserve(kFirstItems);
        list.items.push_back(&item);
        list.touchedIn = transaction_;
        // Reload keeps an item that the database does not list only while it is changed, so an
        // appended record would otherwise vanish at the next Follow.
        item.changed = true;
    }
}

List& Records::ListOf(Record& parent, const RecordClass& type) {
    for (List* list = parent.firstList; list; list = list->nextList) {
        if (list->type == &type) {
            return *list;
        }
    }
    List& list = Make<List>(type, AW::Entry::RoContainer::NewObject, Blank);
    list.parent = &parent;
    lists_.push_back(&list);
    List** last = &parent.firstList;
    while (*last) {
        last = &(*last)->nextList;
    }
    *last = &list;
    return list;
}

/// The items become those in the database, followed by those that wait to be saved.
void Records::Reload(List& list) {
    list.values.front() = list.parent->values.front();
    list.touchedIn = transaction_;
    if (!list.parent->IsStored()) {
        return;
    }
    const RecordClass& table = ClassOf(*list.type->items);
    const std::int32_t parentField = table.columns[list.type->parentSlot].field;
    std::vector<Record*> items;
    for (const std::int64_t id : storage_.Search(table, {&parentField, 1}, list.values)) {
        if (Record* item = Fetch(table, id)) {
            items.push_back(item);
        }
    }
    // With 4 and 5 in the database and a list of 5 and a new item, the result is 4, 5 and the new
    // one. An unchanged item that the search no longer finds drops out.
    for (Record* item : list.items) {
        if (item->changed && std::ranges::find(items, item) == items.end()) {
            items.push_back(item);
        }
    }
    list.items = std::move(items);
}

void Records::Reload(Record& record) {
    std::optional<Row> row = storage_.Read(*record.type, record.Id());
    if (row) {
        std::ranges::move(*row, record.values.begin());
    } else {
        // Erased before the values are blanked, since Id reads the first of them. The object
        // stays, and a later Save inserts it as a new row.
        byId_.Erase(record.type->id, record.Id());
        std::ranges::fill(record.values, TFieldValue());
    }
    record.changed = false;
}

Definition& Records::DefinitionOf(const RecordClass& type) {
    Definition*& known = definitions_[type.id];
    if (!known) {
        auto& definition = objects_.Add<Definition>();
        definition.type = &type;
        // Set before the add-in is called, so a call back for the same class would find this
        // definition and not make a second.
        known = &definition;
        definition.wrapper = addIn_.Call(AW::Entry::RoObjectDef::NewObject, definition.handle);
    }
    return *known;
}

void Records::StartTransaction() {
    storage_.StartTransaction();
    ++transaction_;
}

void Records::Rollback() {
    if (!storage_.InTransaction()) {
        return;
    }
    const bool wrote = storage_.WroteInTransaction();
    storage_.Rollback();
    for (Record* record : records_) {
        const bool mayShowUndone = record->changedIn == transaction_ || wrote;
        if (record->touchedIn == transaction_ && mayShowUndone && record->IsStored()) {
            Reload(*record);
        }
    }
    // Lists follow the records because they take their parent's id, which is blank by now if its
    // insert was undone. Reload can add to records_ through Fetch, but not to lists_.
    for (List* list : lists_) {
        if (list->touchedIn == transaction_) {
            // Emptied first, or Reload would keep items that still count as changed.
            list->items.clear();
            Reload(*list);
        }
    }
}

void Records::Clear() {
    byId_.Clear();
    for (List* list : std::exchange(lists_, {})) {
        Free(*list);
    }
    for (Record* record : std::exchange(records_, {})) {
        Free(*record);
    }
}

void Records::Free(const RoObject& object) {
    addIn_.Call(AW::Entry::RoObject::DelObject, object.Wrapper<AW::ARoObject>());
    objects_.Remove(object.handle);
}

void Records::ClearDefinitions() {
    for (const auto& [id, definition] : std::exchange(definitions_, {})) {
        addIn_.Call(AW::Entry::RoObjectDef::DelObject, definition->Wrapper<AW::CRoObjectDef>());
        objects_.Remove(definition->handle);
    }
}

}  // namespace host
