/*
 * Exercises a wrapper around one value that may be absent, with chained operations that do nothing
 * when it is. Emptiness follows the value's own nullness, so null pointers, empty optionals and
 * expired handles are empty while 0, false and default records are not. map, filter, flatMap and
 * doFor call their function only when a value is held, and mapArr reads one element from a held
 * array. The tests count or flag the calls, because the result alone would not reveal a needless
 * one.
 */
#include "core_library/simple/SimpleDoObject.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "tests/core_library/TestHandle.h"

namespace com::tamblix::simple {
namespace {

using test::TestHandle;

struct Creature {
    std::string name;
    int level = 0;
};

// The trophy panel's record: a value, never empty however default it looks.
struct TrophyRows {
    std::vector<int> open, done, claimed, hidden;
};

using IntObject = SimpleDoObject<int>;
using CreatureObject = SimpleDoObject<const Creature*>;

TEST(SimpleDoObject, NullIsEmptyButZeroAndFalseAreValues) {
    const auto none = CreatureObject::of(nullptr);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_TRUE(none.isEmpty);
    EXPECT_EQ(none.get(), nullptr);

    const auto zero = IntObject::of(0);
    EXPECT_TRUE(zero.IsNotEmpty());
    EXPECT_EQ(zero.get(), 0);

    EXPECT_TRUE(SimpleDoObject<bool>::of(false).IsNotEmpty());
    EXPECT_TRUE(SimpleDoObject<TrophyRows>::of(TrophyRows{}).IsNotEmpty());
    EXPECT_TRUE(SimpleDoObject<std::optional<int>>::of(std::nullopt).IsEmpty());

    // A default-made wrapper is empty yet get() still returns 0, the same as a wrapper holding 0.
    // Callers who care about the difference have to ask IsEmpty().
    const IntObject empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.get(), 0);
}

TEST(SimpleDoObject, OrElseOnlyReplacesNothing) {
    const Creature owl{"owl", 1};
    const Creature fox{"fox", 2};
    EXPECT_EQ(IntObject().orElse(7), 7);
    // The held 0 wins over the alternative, because the choice rests on emptiness and not on the
    // value being zero.
    EXPECT_EQ(IntObject::of(0).orElse(7), 0);
    EXPECT_EQ(CreatureObject::of(nullptr).orElse(&fox), &fox);
    EXPECT_EQ(CreatureObject::of(&owl).orElse(&fox), &owl);
}

TEST(SimpleDoObject, MapOfNothingSkipsTheFunction) {
    int calls = 0;
    const auto mapped = IntObject().map([&](int v) {
        ++calls;
        return std::to_string(v);
    });
    // The result type comes from the function's return type at compile time, even though the
    // function never runs. The const belongs to the variable, which is declared const auto.
    static_assert(std::is_same_v<decltype(mapped), const SimpleDoObject<std::string>>);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(mapped.IsEmpty());
}

TEST(SimpleDoObject, MapToNullIsEmptyButMapToZeroIsNot) {
    const Creature owl{"owl", 3};
    // The return type is written out so that the mapped wrapper holds a string pointer; a bare
    // nullptr would be deduced as std::nullptr_t.
    EXPECT_TRUE(CreatureObject::of(&owl)
                    .map([](const Creature*) -> const std::string* { return nullptr; })
                    .IsEmpty());

    const auto zero = IntObject::of(5).map([](int) { return 0; });
    EXPECT_TRUE(zero.IsNotEmpty());
    EXPECT_EQ(zero.get(), 0);

    EXPECT_EQ(CreatureObject::of(&owl).map([](const Creature* c) { return c->level; }).get(), 3);
}

TEST(SimpleDoObject, FilterOfNothingStaysNothing) {
    // An empty input must not reach the predicate whatever it would answer, while a held 0 must be
    // put to it. Rejecting that 0 yields an empty wrapper.
    struct Case {
        IntObject input;
        bool accept;
        bool expectCalled;
        bool expectEmpty;
    };
    const std::vector<Case> cases = {
        {IntObject(), true, false, true},
        {IntObject(), false, false, true},
        {IntObject::of(0), true, true, false},
        {IntObject::of(0), false, true, true},
    };
    for (const Case& c : cases) {
        bool called = false;
        const auto result = c.input.filter([&](int) {
            called = true;
            return c.accept;
        });
        EXPECT_EQ(called, c.expectCalled) << c.input.IsEmpty() << c.accept;
        EXPECT_EQ(result.IsEmpty(), c.expectEmpty) << c.input.IsEmpty() << c.accept;
        // This holds in all four cases, as 0 is both the held value and what an empty wrapper
        // returns.
        EXPECT_EQ(result.get(), 0);
    }
}

TEST(SimpleDoObject, FlatMapHandsOverTheWrapperAndReturnsItsResult) {
    const auto seven = IntObject::of(7);
    const IntObject* received = nullptr;
    // The explicit reference return type avoids a copy inside the lambda. The address recorded in
    // received shows that the function is given the wrapper itself, not its value or a copy.
    const auto same = seven.flatMap([&](const IntObject& self) -> const IntObject& {
        received = &self;
        return self;
    });
    EXPECT_EQ(received, &seven);
    EXPECT_EQ(same.get(), 7);

    // The function's wrapper is returned as it is, not wrapped again, so it may change the element
    // type and may also be empty.
    const auto emptied = seven.flatMap([](const IntObject&) { return SimpleDoObject<std::string>(); });
    EXPECT_TRUE(emptied.IsEmpty());
    const auto text = seven.flatMap([](const IntObject& self) {
        return SimpleDoObject<std::string>::of("#" + std::to_string(self.get()));
    });
    EXPECT_EQ(text.get(), "#7");

    bool called = false;
    const auto nothing = IntObject().flatMap([&](const IntObject&) {
        called = true;
        return IntObject::of(1);
    });
    EXPECT_FALSE(called);
    EXPECT_TRUE(nothing.IsEmpty());
}

TEST(SimpleDoObject, DoForActsOnceOnAValueAndReturnsTheSameWrapper) {
    const auto zero = IntObject::of(0);
    std::vector<int> seen;
    const IntObject& chained = zero.doFor([&](int v) { seen.push_back(v); });
    EXPECT_EQ(&chained, &zero);
    EXPECT_THAT(seen, testing::ElementsAre(0));

    // seen keeps its single entry from the call above, so a run on the empty wrapper would show as
    // a second one.
    IntObject().doFor([&](int v) { seen.push_back(v); });
    EXPECT_THAT(seen, testing::ElementsAre(0));

    EXPECT_EQ(IntObject::of(4).doFor([](int) {}).get(), 4);
}

TEST(SimpleDoObject, MapArrTakesAnElementInRange) {
    using Array = std::shared_ptr<std::vector<int>>;
    const auto pair = SimpleDoObject<Array>::of(std::make_shared<std::vector<int>>(std::vector{4, 9}));
    const auto plain = SimpleDoObject<std::vector<int>>::of(std::vector{4, 9});
    struct Case {
        int index;
        bool found;
        int value;
    };
    for (const Case c : {Case{0, true, 4}, Case{1, true, 9}, Case{2, false, 0}, Case{-1, false, 0}}) {
        // The same lookup has to work through a pointer to a vector and on a vector held directly.
        // Indexes 2 and -1 lie just outside the two elements on either side and give an empty
        // result, not a failure.
        for (const auto& result : {pair.mapArr<int>(c.index), plain.mapArr<int>(c.index)}) {
            EXPECT_EQ(result.IsNotEmpty(), c.found) << c.index;
            EXPECT_EQ(result.get(), c.value) << c.index;
        }
    }
}

TEST(SimpleDoObject, MapArrOfNoArrayIsEmpty) {
    EXPECT_TRUE(SimpleDoObject<std::shared_ptr<std::vector<int>>>().mapArr<int>(0).IsEmpty());
    EXPECT_TRUE(SimpleDoObject<std::shared_ptr<std::vector<int>>>::of(nullptr).mapArr<int>(0).IsEmpty());
    // Asking a plain int for an element compiles and simply yields nothing.
    EXPECT_TRUE(IntObject::of(3).mapArr<int>(0).IsEmpty());
    // An array of another element type is not an array of the one asked for.
    EXPECT_TRUE(SimpleDoObject<std::vector<float>>::of(std::vector{1.0f}).mapArr<int>(0).IsEmpty());

    const Creature owl{"owl", 1};
    const auto creatures =
        SimpleDoObject<std::vector<const Creature*>>::of(std::vector<const Creature*>{nullptr, &owl});
    // An element in range that is null counts as absent too, so an empty result does not prove
    // that the index was wrong.
    EXPECT_TRUE(creatures.mapArr<const Creature*>(0).IsEmpty());
    EXPECT_EQ(creatures.mapArr<const Creature*>(1).get(), &owl);
}

TEST(SimpleDoObject, HandleWhoseObjectIsGoneReadsAsEmpty) {
    auto owner = std::make_shared<Creature>(Creature{"fox", 2});
    const auto held = SimpleDoObject<TestHandle<Creature>>::of(TestHandle<Creature>(owner));
    ASSERT_TRUE(held.IsNotEmpty());
    // The wrapper holds only a weak handle, so it turns from full to empty here without being
    // changed. Emptiness must therefore be worked out on each question; an answer stored at
    // construction would let the callbacks below dereference null.
    owner.reset();

    EXPECT_TRUE(held.IsEmpty());
    bool called = false;
    held.doFor([&](const TestHandle<Creature>& h) { called = h.get()->level > 0; });
    EXPECT_TRUE(held.map([&](const TestHandle<Creature>& h) {
                        called = true;
                        return h.get()->level;
                    })
                    .IsEmpty());
    EXPECT_FALSE(called);

    auto other = std::make_shared<Creature>(Creature{"owl", 1});
    EXPECT_EQ(held.orElse(TestHandle<Creature>(other)).get(), other.get());
}

}  // namespace
}  // namespace com::tamblix::simple
