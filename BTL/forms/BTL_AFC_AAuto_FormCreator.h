#pragma once

#include "platform/vcl/Application.h"

namespace BTL {

/// Refers to a caller's pointer to some component class, whichever class that is.
class CFormVariable {
public:
    template <class T>
    CFormVariable(T*& variable)
        : address_(&variable),
          read_([](void* address) -> TComponent* { return *static_cast<T**>(address); }),
          clear_([](void* address) { *static_cast<T**>(address) = nullptr; }) {}

    TComponent* get() const { return read_(address_); }
    void clear() const { clear_(address_); }

private:
    void* address_;
    TComponent* (*read_)(void*);
    void (*clear_)(void*);
};

/// Creates a form on first use, in a variable that must outlive the creator. Main thread only.
///
/// A creator that does not own its form leaves it to the application. When there is no main form at the time of
/// creation, it becomes the owner after all.
class AAuto_FormCreator {
public:
    AAuto_FormCreator(CFormVariable variable, bool showWaitSplash, bool ownsForm);
    AAuto_FormCreator(const AAuto_FormCreator&) = delete;
    AAuto_FormCreator& operator=(const AAuto_FormCreator&) = delete;

    /// Does nothing when the form exists.
    void CreateForm() { CreateForm(showWaitSplash_); }
    void CreateForm(bool showWaitSplash);
    /// Hides `hideForm`, which may be null, meanwhile. Returns the modal result, or 0 when the variable holds no form.
    int ShowModal(TForm* hideForm);
    /// Frees the form, whoever owns it.
    void Free();

protected:
    ~AAuto_FormCreator();

    virtual void DoCreateForm(bool ownerless) = 0;

private:
    CFormVariable variable_;
    bool showWaitSplash_;
    bool ownsForm_;
    bool valid_ = true;  ///< False in the zeroed storage of a global that is used before its construction.
};

/// Files the form class in the base library's class registry.
class AAuto_FormCreatorStd : public AAuto_FormCreator {
public:
    AAuto_FormCreatorStd(CFormVariable variable, TClass formClass, bool showWaitSplash, bool ownsForm);

protected:
    ~AAuto_FormCreatorStd() = default;
};

/// The typed creator. `Family` decides where the form class is registered.
template <class T, class Family = AAuto_FormCreatorStd>
class GAuto_FormCreator : public Family {
public:
    explicit GAuto_FormCreator(T*& variable, bool showWaitSplash = false, bool ownsForm = false)
        : Family(variable, T::Class(), showWaitSplash, ownsForm), form_(variable) {}
    virtual ~GAuto_FormCreator() = default;

    /// Both create the form on first use.
    T* GetForm() {
        this->CreateForm();
        return form_;
    }
    T* operator->() { return GetForm(); }

protected:
    void DoCreateForm(bool ownerless) override {
        if (ownerless) {
            form_ = platform::Create<T>(nullptr);
        } else {
            Application->CreateForm(form_);
        }
    }

private:
    T*& form_;
};

/// A base of its own, so that the variable is there before the creator and after it.
template <class T>
struct GFormHolder {
    T* heldForm = nullptr;
};

/// A creator with a variable of its own, which frees its form.
template <class T, class Family = AAuto_FormCreatorStd>
class GAuto_FormPtr : protected GFormHolder<T>, public GAuto_FormCreator<T, Family> {
public:
    explicit GAuto_FormPtr(bool showWaitSplash = false)
        : GAuto_FormCreator<T, Family>(this->heldForm, showWaitSplash, true) {}
};

}  // namespace BTL
