#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "core_library/simple/IsNullable.h"
#include "core_library/simple/SimpleDoObject.h"

namespace com::tamblix::simple {

// Chains of look-ups over an array. The wrapper shares the caller's array rather than copying it, so
// changes the caller makes later are seen here; every operation but doFor builds a new array.
template <class T>
class SimpleDoArray {
public:
    using Array = std::shared_ptr<std::vector<T>>;

    Array array;

    explicit SimpleDoArray(Array inArray)
        : array(inArray ? std::move(inArray) : std::make_shared<std::vector<T>>()) {}

    template <class T1>
    static SimpleDoArray<T1> of(std::shared_ptr<std::vector<T1>> inArray) {
        return SimpleDoArray<T1>(std::move(inArray));
    }

    template <class T1>
    static SimpleDoArray<T1> of(const std::vector<T1>& inArray) {
        return SimpleDoArray<T1>(std::make_shared<std::vector<T1>>(inArray));
    }

    template <class F>
    SimpleDoArray filter(F&& inFunc) const {
        auto kept = std::make_shared<std::vector<T>>();
        forEachElement([&](const T& element) {
            if (static_cast<bool>(std::invoke(inFunc, element))) kept->push_back(element);
        });
        return SimpleDoArray(std::move(kept));
    }

    // Stable, because callers take the first of the best and expect the earliest of equals.
    template <class F>
    SimpleDoArray sort(F&& inComparison) const {
        using Result = std::invoke_result_t<F&, const T&, const T&>;
        static_assert(
            std::is_convertible_v<Result, int> && !std::is_same_v<std::remove_cvref_t<Result>, bool>,
            "sort needs a comparison giving a negative, zero or positive int");
        auto sorted = std::make_shared<std::vector<T>>(*array);
        std::stable_sort(sorted->begin(), sorted->end(), [&](const T& first, const T& second) {
            return std::invoke(inComparison, first, second) < 0;
        });
        return SimpleDoArray(std::move(sorted));
    }

    template <class F>
    auto map(F&& inFunc) const {
        using T1 = std::remove_cvref_t<std::invoke_result_t<F&, const T&>>;
        auto mapped = std::make_shared<std::vector<T1>>();
        forEachPresent([&](const T& element) {
            T1 value = std::invoke(inFunc, element);
            if (!isNull(value)) mapped->push_back(std::move(value));
        });
        return SimpleDoArray<T1>(std::move(mapped));
    }

    SimpleDoObject<T> first() const {
        if (array->empty()) return {};
        return SimpleDoObject<T>(array->front());
    }

    // The index often ignores the length (a typed number, a creature's level); the range test is what
    // keeps a bad one out.
    template <class F>
    SimpleDoObject<T> get(F&& inFunc) const {
        const Array items = array;
        const auto index = std::invoke(inFunc, static_cast<int>(items->size()));
        if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, items->size())) return {};
        return SimpleDoObject<T>((*items)[static_cast<std::size_t>(index)]);
    }

    template <class T1, class F>
    SimpleDoObject<T1> sum(T1 def, F&& inFunc) const {
        T1 accumulator = std::move(def);
        forEachPresent(
            [&](const T& element) { accumulator = std::invoke(inFunc, std::move(accumulator), element); });
        return SimpleDoObject<T1>(std::move(accumulator));
    }

    template <class F>
    const SimpleDoArray& doFor(F&& inFunc) const& {
        forEachPresent(inFunc);
        return *this;
    }

    template <class F>
    SimpleDoArray doFor(F&& inFunc) && {
        forEachPresent(inFunc);
        return *this;
    }

    Array toArray() const { return array; }

private:
    // The array is shared with the caller, and a callback may grow it or swap the field. Holding the
    // array and walking it by index over its starting length keeps that from reading freed memory.
    template <class F>
    void forEachElement(F&& inFunc) const {
        const Array items = array;
        const std::size_t length = items->size();
        for (std::size_t i = 0; i < length && i < items->size(); ++i) {
            const T element = (*items)[i];
            inFunc(element);
        }
    }

    template <class F>
    void forEachPresent(F&& inFunc) const {
        forEachElement([&](const T& element) {
            if (!isNull(element)) std::invoke(inFunc, element);
        });
    }
};

}  // namespace com::tamblix::simple
