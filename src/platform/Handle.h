#pragma once
// A weak reference to a node or component: get() gives nullptr from the
// moment the object is destroyed (not only once it is freed), so a long-lived
// manager can hold a screen's component across scene loads. Main thread only.

#include <memory>

namespace pf {

template <class T>
class Handle {
public:
    // An empty handle; get() is nullptr.
    Handle() = default;
    // Refers to `object` (a Node or Component, or nullptr) until it is destroyed.
    Handle(T* object) : ptr_(object)
    {
        if (object)
            life_ = object->lifeToken();
    }

    // The object, or nullptr once it was destroyed or when empty.
    T* get() const { return life_.expired() ? nullptr : ptr_; }
    // Same as get(); check before use.
    T* operator->() const { return get(); }
    // True while the object lives.
    explicit operator bool() const { return get() != nullptr; }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace pf
