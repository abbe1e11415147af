#pragma once

#include <memory>
#include <optional>
#include <type_traits>

namespace com::tamblix::simple {

namespace detail {

template <class T>
struct IsWeakPtr : std::false_type {};
template <class T>
struct IsWeakPtr<std::weak_ptr<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// Smart pointers and the engine's object handles all hand out their target through get(); that is
// what makes a class type a reference rather than a value here.
template <class T>
concept PointerGetter = std::is_class_v<T> && requires(const T& value) {
    value.get();
    requires std::is_pointer_v<decltype(value.get())>;
};

}  // namespace detail

// True for reference-like types, which have a null state. Numbers, bools, enums and value records are
// never null, so the helpers treat 0 and false as values like any other.
template <class T>
struct IsNullable
    : std::bool_constant<
          std::is_pointer_v<std::remove_cv_t<T>> || std::is_null_pointer_v<std::remove_cv_t<T>> ||
          detail::IsWeakPtr<std::remove_cv_t<T>>::value || detail::IsOptional<std::remove_cv_t<T>>::value ||
          detail::PointerGetter<std::remove_cv_t<T>>> {};

template <class T>
inline constexpr bool IsNullableV = IsNullable<T>::value;

// A weak handle reads as null once its object is gone, so this is asked afresh each time.
template <class T>
constexpr bool isNull([[maybe_unused]] const T& value) {
    if constexpr (std::is_null_pointer_v<T>) {
        return true;
    } else if constexpr (std::is_pointer_v<T>) {
        return value == nullptr;
    } else if constexpr (detail::IsWeakPtr<T>::value) {
        return value.expired();
    } else if constexpr (detail::IsOptional<T>::value) {
        return !value.has_value();
    } else if constexpr (detail::PointerGetter<T>) {
        return value.get() == nullptr;
    } else {
        return false;
    }
}

}  // namespace com::tamblix::simple
