// The copier. This host has one database, so a copy lands beside its original, inside the caller's transaction.
// Each step goes through the add-in's copier object, and answers nonzero when the copy is to go on.

#include "standins/host/Functions.h"

namespace host {
namespace {

using AW::THandle;
using std::int32_t;
namespace Step = AW::Entry::RoCopier;

struct Copier : Object {
    /// The list into which the next copied record goes; null for a record on its own.
    List* destination = nullptr;
};

AW::CRoDbToDbDataCopier* InAddIn(THandle copier) {
    return Get<Copier>(copier).Wrapper<AW::CRoDbToDbDataCopier>();
}

AW::ARoObject& InAddIn(const Record& record) {
    return *record.Wrapper<AW::ARoObject>();
}

std::pair<Record&, Record&> Twins(THandle copier, THandle source, THandle target) {
    Get<Copier>(copier);
    const std::pair<Record&, Record&> twins{GetBound<Record>(source), GetBound<Record>(target)};
    if (twins.first.type != twins.second.type || source == target) {
        ReportMisuse(u"A record can be copied only to another of its class.");
    }
    return twins;
}

/// A record is saved once all of it has been copied, and a list item with its parent.
int32_t CopyRecord(THandle copier, THandle handle, bool withReferences) {
    Host& host = Host::Get();
    List* const destination = std::exchange(Get<Copier>(copier).destination, nullptr);
    Record& source = GetBound<Record>(handle);
    Record& target = host.records.Create(*source.type);
    const auto step = [&](const auto& function) {
        return host.addIn.Call(function, InAddIn(copier), InAddIn(source), InAddIn(target)) != 0;
    };
    bool copied = step(Step::DoCopyFields) && (!withReferences || step(Step::DoCopyReferences));
    if (copied && destination) {
        host.records.Append(*destination, target);
    } else if (copied) {
        copied = host.records.Save(target);
    }
    return host.addIn.Call(Step::DoAfterCopyRecord, InAddIn(copier), InAddIn(source),
                           copied ? &InAddIn(target) : nullptr);
}

int32_t CopyFields(THandle copier, THandle sourceHandle, THandle targetHandle) {
    const auto [source, target] = Twins(copier, sourceHandle, targetHandle);
    const RecordClass& type = *source.type;
    for (int slot = 1; slot < std::ssize(type.columns); ++slot) {
        if (std::ranges::count(type.references, type.columns[slot].name, &Reference::column) == 0) {
            Host::Get().records.Set(target, slot, source.values[slot]);
        }
    }
    return 1;
}

int32_t CopyReferences(THandle copier, THandle sourceHandle, THandle targetHandle) {
    const auto [source, target] = Twins(copier, sourceHandle, targetHandle);
    for (const Reference& reference : source.type->references) {
        if (!Host::Get().addIn.Call(Step::DoCopyReference, InAddIn(copier), InAddIn(source), InAddIn(target),
                                    reference.number)) {
            return 0;
        }
    }
    return 1;
}

/// A referenced record is shared with the original; the items of a list are copied.
int32_t CopyReference(THandle copier, THandle sourceHandle, THandle targetHandle, int32_t number) {
    Host& host = Host::Get();
    const auto [source, target] = Twins(copier, sourceHandle, targetHandle);
    const Reference& reference = source.type->ReferenceOf(number);
    if (!reference.column.IsEmpty()) {
        const int slot = source.type->SlotOf(reference.column);
        host.records.Set(target, slot, source.values[slot]);
        return 1;
    }
    const std::vector<Record*> items = static_cast<List*>(host.records.Follow(source, reference))->items;
    List*& destination = Get<Copier>(copier).destination;
    return std::ranges::all_of(items, [&, copies = host.records.Follow(target, reference)](const Record* item) {
        destination = static_cast<List*>(copies);
        const int32_t goOn = host.addIn.Call(Step::DoCopyRecord, InAddIn(copier), InAddIn(*item), 1);
        destination = nullptr;  // The add-in may have passed the item over.
        return goOn != 0;
    });
}

}  // namespace

void OfferCopier(FunctionTable& table) {
    namespace F = AW::Host::RoCopier;
    table.OfferLinks<Copier>(F::NewLink, F::DelLink);
    table.Offer(F::DoCopyRecord, CopyRecord);
    table.Offer(F::DoAfterCopyRecord, [](THandle copier, THandle source, THandle target) -> int32_t {
        Get<Copier>(copier);
        GetBound<Record>(source);
        return target && GetBound<Record>(target).type;
    });
    table.Offer(F::DoCopyFields, CopyFields);
    table.Offer(F::DoCopyReferences, CopyReferences);
    table.Offer(F::DoCopyReference, CopyReference);
    table.Offer(F::BeforeCommit, [](THandle copier) -> int32_t {
        Get<Copier>(copier);
        return Host::Get().storage.InTransaction();
    });
}

}  // namespace host
