#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "standins/host/AddInLink.h"
#include "standins/host/IdTable.h"
#include "standins/host/Objects.h"
#include "standins/host/Storage.h"

namespace host {

struct Record;
struct List;

/// The add-in's link to the database.
struct DatabaseLink final : Object {};

/// A record or a list. It has no class while the add-in has linked it and the host has not yet taken it.
struct RoObject : Object {
    using Kinds = std::tuple<Record, List>;

    const RecordClass* type = nullptr;
    Row values;
    /// The number of the last transaction that loaded or may have left its mark on it.
    int touchedIn = 0;
};

struct Record final : RoObject {
    bool IsStored() const { return std::holds_alternative<std::int64_t>(values.front()); }
    std::int64_t Id() const { return std::get<std::int64_t>(values.front()); }

    bool changed = false;
    /// The number of the last transaction that set or saved it. One that merely loaded it leaves this alone.
    int changedIn = 0;
    /// Its lists, in the order they were made, each leading to the next.
    List* firstList = nullptr;
};

struct List final : RoObject {
    Record* parent = nullptr;
    List* nextList = nullptr;
    /// The items' column for their parent.
    int parentSlot = 0;
    std::vector<Record*> items;
};

struct Definition final : Object {
    const RecordClass* type = nullptr;
};

/// The records that the add-in has been handed. Each row has one object, until `Clear` frees them all.
class Records {
public:
    Records(Storage& storage, Objects& objects, AddInLink& addIn)
        : storage_(storage), objects_(objects), addIn_(addIn) {}

    /// The database object that makes the add-in's objects from now on. Without one they are plain records and lists.
    void UseFactory(const DatabaseLink& database) { factory_ = database.handle; }

    /// A record or list of no class yet, for the add-in's object.
    template <class T>
    T& Link(void* wrapper) {
        return objects_.Add<T>(wrapper);
    }

    Record& Create(const RecordClass& table);
    /// Null when there is none.
    Record* Fetch(const RecordClass& table, std::int64_t id);
    /// A text also finds what became of it when the add-in wrote it as 8-bit text.
    std::vector<std::int64_t> Search(const RecordClass& table, std::span<const std::int32_t> keyFields, Row key,
                                     std::span<const std::int32_t> orderFields = {});

    void Set(Record& record, int slot, TFieldValue&& value);
    /// With its child lists. False when the row of one of them has gone.
    bool Save(Record& record);

    /// The referenced record, if there is one, or the child list.
    RoObject* Follow(Record& record, const Reference& reference);
    /// Null empties the reference.
    void Refer(Record& record, const Reference& reference, const Record* target);
    void Append(List& list, Record& item);

    Definition& DefinitionOf(const RecordClass& type);

    void StartTransaction();
    /// Whatever was touched in the transaction shows the database's state again; an undone insert leaves a blank
    /// record. A record that the transaction only loaded is read again only if the transaction wrote anything, as
    /// it then may have loaded what was undone.
    void Rollback();

    /// Frees the records and lists, here and in the add-in.
    void Clear();
    void ClearDefinitions();

private:
    /// `fill(values)` gives the object its values.
    template <class T, class NewObject, class Fill>
    T& Make(const RecordClass& type, const NewObject& newPlainObject, const Fill& fill);
    template <class Fill>
    Record& Create(const RecordClass& table, const Fill& fill);
    /// Frees the add-in's object, and this one.
    void Free(const RoObject& object);
    List& ListOf(Record& parent, const RecordClass& type);
    void Reload(List& list);
    void Reload(Record& record);

    Storage& storage_;
    Objects& objects_;
    AddInLink& addIn_;
    AW::THandle factory_ = nullptr;
    int transaction_ = 0;
    std::vector<Record*> records_;
    std::vector<List*> lists_;
    /// Cleared with the records, but keeps its room for the next ones.
    IdTable<Record> byId_;
    std::map<ClassId, Definition*> definitions_;
};

}  // namespace host
