#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <new>
#include <span>
#include <tuple>
#include <type_traits>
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
///
/// An import makes and frees hundreds of thousands of them, so each has its values in the same block of memory,
/// right after it, with room for the columns of its class: made by New, a blank one of no class has none.
struct RoObject : Object {
    using Kinds = std::tuple<Record, List>;

    template <class T>
    static std::unique_ptr<T> New(std::size_t columns) {
        T* object = new (Room{columns}) T;
        auto* first = reinterpret_cast<TFieldValue*>(reinterpret_cast<char*>(object) + ValuesAt(sizeof(T)));
        std::uninitialized_value_construct_n(first, columns);
        object->values = {first, columns};
        return std::unique_ptr<T>(object);
    }
    ~RoObject() override { std::destroy(values.begin(), values.end()); }

    /// The room that `New` makes for the values.
    struct Room {
        std::size_t columns;
    };
    /// One with no room for values.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void* operator new(std::size_t size, Room room) {
        return ::operator new(ValuesAt(size) + room.columns * sizeof(TFieldValue));
    }
    /// When a constructor fails.
    static void operator delete(void* block, Room /*room*/) { ::operator delete(block); }
    static void operator delete(void* block) { ::operator delete(block); }

    const RecordClass* type = nullptr;
    /// In the class's order of columns, in the object's block.
    std::span<TFieldValue> values;
    /// The number of the last transaction that loaded or may have left its mark on it.
    int touchedIn = 0;

private:
    static constexpr std::size_t ValuesAt(std::size_t size) {
        return (size + alignof(TFieldValue) - 1) / alignof(TFieldValue) * alignof(TFieldValue);
    }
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

    /// A record or list of no class yet, for the add-in's object. While the host has the add-in make the object
    /// for a record of a class, the object that it links has room for the values of that class.
    template <class T>
    T& Link(void* wrapper) {
        const RecordClass* type = std::exchange(making_, nullptr);
        return objects_.Add(RoObject::New<T>(type ? type->columns.size() : 0), wrapper);
    }

    Record& Create(const RecordClass& table);
    /// Null when there is none.
    Record* Fetch(const RecordClass& table, std::int64_t id);
    /// A text also finds what became of it when the add-in wrote it as 8-bit text.
    std::vector<std::int64_t> Search(const RecordClass& table, std::span<const std::int32_t> keyFields, Row key,
                                     std::span<const std::int32_t> orderFields = {});

    /// `value` is a TFieldValue or one of its alternatives; it is copied only when it changes the record.
    template <class T>
    void Set(Record& record, int slot, T&& value) {
        if (slot == 0) {
            RefuseId();
        }
        TFieldValue& held = record.values[slot];
        using Value = std::remove_cvref_t<T>;
        if constexpr (std::is_same_v<Value, TFieldValue>) {
            if (held == value) {
                return;
            }
        } else if (const auto* same = std::get_if<Value>(&held); same && *same == value) {
            return;
        }
        held = std::forward<T>(value);
        record.changed = true;
        record.touchedIn = record.changedIn = transaction_;
    }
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
    /// `fill(values)` gives the object its values, which start blank.
    template <class T, class NewObject, class Fill>
    T& Make(const RecordClass& type, const NewObject& newPlainObject, const Fill& fill);
    template <class Fill>
    Record& Create(const RecordClass& table, const Fill& fill);
    [[noreturn]] static void RefuseId();
    /// Frees the add-in's object, and this one.
    void Free(const RoObject& object);
    List& ListOf(Record& parent, const RecordClass& type);
    void Reload(List& list);
    void Reload(Record& record);

    Storage& storage_;
    Objects& objects_;
    AddInLink& addIn_;
    AW::THandle factory_ = nullptr;
    /// The class of the record that the add-in is making for the host, until it links the record.
    const RecordClass* making_ = nullptr;
    int transaction_ = 0;
    std::vector<Record*> records_;
    std::vector<List*> lists_;
    /// Cleared with the records, but keeps its room for the next ones.
    IdTable<Record> byId_;
    std::map<ClassId, Definition*> definitions_;
};

}  // namespace host
