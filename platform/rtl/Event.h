#pragma once

#include <cstddef>
#include <utility>

class TObject;

template <class Signature>
class TEvent;

/// A method bound to an object that it does not own. Two events are equal when they call the same method of the same
/// object. Make one with Bind; test it before calling it.
template <class Result, class... Arguments>
class TEvent<Result(Arguments...)> {
public:
    using Thunk = Result (*)(void* object, Arguments...);

    constexpr TEvent() = default;
    constexpr TEvent(std::nullptr_t) {}
    constexpr TEvent(void* object, Thunk thunk) : object_(object), thunk_(thunk) {}

    explicit operator bool() const { return thunk_ != nullptr; }
    Result operator()(Arguments... arguments) const { return thunk_(object_, std::forward<Arguments>(arguments)...); }
    bool operator==(const TEvent&) const = default;

    void* getObject() const { return object_; }
    Thunk getThunk() const { return thunk_; }

private:
    void* object_ = nullptr;
    Thunk thunk_ = nullptr;
};

using TNotifyEvent = TEvent<void(TObject* sender)>;

namespace platform {

template <auto Method>
struct BoundMethod;

template <class Owner, class Result, class... Arguments, Result (Owner::*Method)(Arguments...)>
struct BoundMethod<Method> {
    using Class = Owner;
    using Event = TEvent<Result(Arguments...)>;

    static Result Call(void* object, Arguments... arguments) {
        return (static_cast<Owner*>(object)->*Method)(std::forward<Arguments>(arguments)...);
    }
};

}  // namespace platform

/// `button->setOnClick(Bind<&TMyForm::OkClick>(this))`
template <auto Method>
typename platform::BoundMethod<Method>::Event Bind(typename platform::BoundMethod<Method>::Class* object) {
    return {object, &platform::BoundMethod<Method>::Call};
}
