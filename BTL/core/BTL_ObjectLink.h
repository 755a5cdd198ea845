#pragma once

#include <set>

#include "platform/rtl/Event.h"

namespace BTL {

class CObjectLinks;

/// The base of what a subject tells its observers.
class ANotifyMessage {
public:
    virtual ~ANotifyMessage() = default;
};

/// An observer's subscription to one subject. It ends, without a word to the other side, when either is destroyed.
class AObjectLink {
public:
    AObjectLink() = default;
    AObjectLink(const AObjectLink&) = delete;
    AObjectLink& operator=(const AObjectLink&) = delete;
    virtual ~AObjectLink() { Subscribe(nullptr); }

    /// Leaves the former subject. Null joins no other.
    void Subscribe(CObjectLinks* links);
    CObjectLinks* getLinks() const { return links_; }

    TEvent<void(ANotifyMessage* message)> OnNotify;
    TEvent<void(void* data)> OnChanged;

private:
    friend class CObjectLinks;

    CObjectLinks* links_ = nullptr;
};

/// A subject's subscribers, which it does not own.
class CObjectLinks {
public:
    CObjectLinks() = default;
    CObjectLinks(const CObjectLinks&) = delete;
    CObjectLinks& operator=(const CObjectLinks&) = delete;
    ~CObjectLinks();

    /// Takes the link away from any other subject.
    void Add(AObjectLink* link);
    void Remove(AObjectLink* link);

    /// These call the handlers in no particular order. A handler must not change who is subscribed here.
    void Notify(ANotifyMessage* message) const;
    void Changed(void* data) const;

    /// While it is false, no handler is called.
    bool Enabled = true;

private:
    template <class Argument>
    void Broadcast(TEvent<void(Argument)> AObjectLink::*handler, Argument argument) const;

    std::set<AObjectLink*> links_;
};

}  // namespace BTL
