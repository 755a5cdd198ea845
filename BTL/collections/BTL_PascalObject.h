#pragma once

#include <memory>

namespace BTL {

/// Owns one platform object, or none, and stands in for a pointer to it.
template <class T>
class GBasePascalObject {
public:
    T* get() const { return object_.get(); }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

protected:
    GBasePascalObject() = default;
    explicit GBasePascalObject(std::unique_ptr<T> object) : object_(std::move(object)) {}
    ~GBasePascalObject() = default;

    void Reset(std::unique_ptr<T> object) { object_ = std::move(object); }

private:
    std::unique_ptr<T> object_;
};

/// Makes the object it owns.
template <class T>
class GPascalObject : public GBasePascalObject<T> {
public:
    GPascalObject() : GBasePascalObject<T>(std::make_unique<T>()) {}
};

}  // namespace BTL
