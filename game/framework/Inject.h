#pragma once

#include <memory>
#include <typeinfo>

namespace Vellicor::Bean {

// The untyped part of an injected field: the bean it holds and that bean's identity, so the container
// can clear the field when that bean leaves.
class InjectBase {
public:
    // Container use: fill with a pointer to the bean as the field's type (owning for shared records).
    void assign(std::shared_ptr<void> inPointer, const void* inBeanIdentity) {
        pointer_ = std::move(inPointer);
        identity_ = inBeanIdentity;
    }
    void clear() {
        pointer_.reset();
        identity_ = nullptr;
    }
    // The most derived object of the bean held, or null.
    const void* beanIdentity() const { return identity_; }
    explicit operator bool() const { return pointer_.get() != nullptr; }

protected:
    std::shared_ptr<void> pointer_;
    const void* identity_ = nullptr;
};

// A field the bean container fills with the registered bean whose class, or one of whose interfaces, is T.
template <class T>
class Inject : public InjectBase {
public:
    using Type = T;
    static const std::type_info& type() { return typeid(T); }

    T* get() const { return static_cast<T*>(pointer_.get()); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    std::shared_ptr<T> shared() const { return std::static_pointer_cast<T>(pointer_); }
};

}  // namespace Vellicor::Bean
