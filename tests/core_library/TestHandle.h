#pragma once

#include <memory>

namespace com::tamblix::simple::test {

// Stands in for the engine's weak object handle: empty when default-made, null once its object is gone.
template <class T>
class TestHandle {
public:
    TestHandle() = default;
    explicit TestHandle(const std::shared_ptr<T>& target) : target_(target) {}

    T* get() const { return target_.lock().get(); }
    explicit operator bool() const { return !target_.expired(); }

private:
    std::weak_ptr<T> target_;
};

}  // namespace com::tamblix::simple::test
