#pragma once

#include <vector>

#include "platform/vcl/Component.h"

namespace PROP {

/// The handler that one published event of a component had when it was recorded. Once the component is freed, writing
/// to it does nothing.
class CEvent {
public:
    CEvent() = default;
    CEvent(TComponent* component, const TPropInfo* info);

    void SetMethodProp() const { Write(component_, handler_); }
    /// Raises EPropertyError for a target whose class lacks the event.
    void SetMethodProp(TComponent* target) const { Write(target, handler_); }
    void ClearMethodProp() const { Write(component_, {}); }

private:
    void Write(TComponent* target, const TMethod& handler) const;

    platform::Weak<TComponent> component_;
    const TPropInfo* info_ = nullptr;
    TMethod handler_;
};

/// The events of a component, and of all that it owns at every depth.
class CEvents : public std::vector<CEvent> {
public:
    CEvents() = default;
    explicit CEvents(TComponent* root) { SetEvents(root); }

    void Clear() { clear(); }
    void SetEvents(TComponent* root);

    void SetMethodProp() const;
    void SetMethodProp(TComponent* target) const;
    void ClearMethodProp() const;
};

/// Silences the events of a tree for as long as it lives. Handlers that are assigned meanwhile do not outlast it.
class CClearEvents : public CEvents {
public:
    explicit CClearEvents(TComponent* root) : CEvents(root) { ClearMethodProp(); }
    CClearEvents(const CClearEvents&) = delete;
    CClearEvents& operator=(const CClearEvents&) = delete;
    ~CClearEvents() { SetMethodProp(); }
};

/// With `recursive`, also those of all that the component owns.
void ClearEvents(TComponent* component, bool recursive);

/// Gives `second` the handlers of `first`, for each event that both have; and so for the owned components of the same
/// name at every depth. The handlers stay bound to their objects.
void CopyEvents(TComponent* first, TComponent* second);

}  // namespace PROP
