#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace Engine {

// A weak handle to a scene object or component. The scene owns objects; a Ref reads as null once the
// object has been destroyed (at the end of the frame in which Destroy was called).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}                         // NOLINT: null handles convert implicitly
    Ref(const std::shared_ptr<T>& p) : ptr_(p) {}  // NOLINT
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr_(other.weak()) {}  // NOLINT

    T* get() const { return ptr_.lock().get(); }
    std::shared_ptr<T> lock() const { return ptr_.lock(); }
    const std::weak_ptr<T>& weak() const { return ptr_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    void reset() { ptr_.reset(); }

    // Two handles are equal when they name the same live object, or are both null.
    template <class U>
    bool operator==(const Ref<U>& o) const {
        return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
    }
    bool operator==(std::nullptr_t) const { return ptr_.expired(); }

    // A handle of a derived or base type; null when the object is not a U.
    template <class U>
    Ref<U> as() const {
        return Ref<U>(std::dynamic_pointer_cast<U>(ptr_.lock()));
    }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace Engine
