#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core_library/simple/IsNullable.h"

namespace com::tamblix::simple {

template <class T>
class SimpleDoObject;

namespace detail {

template <class T>
struct IsSimpleDoObject : std::false_type {};
template <class T>
struct IsSimpleDoObject<SimpleDoObject<T>> : std::true_type {};

}  // namespace detail

// A value or nothing, for look-ups written as call chains. A null reference is nothing; a plain value is
// always something (0 and false included), so only the default constructor makes an empty int wrapper.
template <class T>
class SimpleDoObject {
public:
    T item{};
    bool isEmpty = true;

    SimpleDoObject() = default;
    explicit SimpleDoObject(T inItem) : item(std::move(inItem)), isEmpty(isNull(item)) {}

    static SimpleDoObject of(T inItem) { return SimpleDoObject(std::move(inItem)); }

    const T& get() const& { return item; }
    T get() && { return std::move(item); }

    // A weak handle can lose its object after it was wrapped; such a wrapper reads as empty from then on,
    // so no operation hands a dead handle to a callback.
    bool IsEmpty() const { return isEmpty || isNull(item); }
    bool IsNotEmpty() const { return !IsEmpty(); }

    T orElse(T inElseItem) const {
        if (IsEmpty()) return inElseItem;
        return item;
    }

    template <class F>
    auto map(F&& inFunc) const {
        using T1 = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;
        if (IsEmpty()) return SimpleDoObject<T1>();
        return SimpleDoObject<T1>(std::invoke(inFunc, item));
    }

    template <class T1>
    SimpleDoObject<T1> mapArr(int inIndex) const {
        if (IsEmpty()) return {};
        if constexpr (std::is_same_v<T, std::shared_ptr<std::vector<T1>>>) {
            return elementAt<T1>(*item, inIndex);
        } else if constexpr (std::is_same_v<T, std::vector<T1>>) {
            return elementAt<T1>(item, inIndex);
        } else {
            return {};
        }
    }

    template <class F>
    auto flatMap(F&& inFunc) const {
        using Result = std::remove_cvref_t<std::invoke_result_t<F&, const SimpleDoObject&>>;
        static_assert(detail::IsSimpleDoObject<Result>::value,
                      "flatMap needs a function returning a SimpleDoObject");
        if (IsEmpty()) return Result();
        return Result(std::invoke(inFunc, *this));
    }

    template <class F>
    const SimpleDoObject& doFor(F&& inFunc) const& {
        if (IsNotEmpty()) std::invoke(inFunc, item);
        return *this;
    }

    template <class F>
    SimpleDoObject doFor(F&& inFunc) && {
        if (IsNotEmpty()) std::invoke(inFunc, std::as_const(item));
        return std::move(*this);
    }

    template <class F>
    SimpleDoObject filter(F&& inFunc) const {
        if (IsEmpty() || !static_cast<bool>(std::invoke(inFunc, item))) return SimpleDoObject();
        return SimpleDoObject(item);
    }

private:
    template <class T1>
    static SimpleDoObject<T1> elementAt(const std::vector<T1>& inArray, int inIndex) {
        if (inIndex < 0 || static_cast<std::size_t>(inIndex) >= inArray.size()) return {};
        return SimpleDoObject<T1>(inArray[static_cast<std::size_t>(inIndex)]);
    }
};

}  // namespace com::tamblix::simple
