/*
 * Exercises an array wrapper whose operations either read elements (first, get, sum, doFor) or
 * build a new wrapper (map, filter, sort). The tests fix two contracts above all: which callbacks
 * are shown null elements, and which wrappers share their vector with the caller. An absent array
 * has to act like an empty one in each operation tried here. Null always means a null pointer or
 * an expired handle, so 0 and false pass through as ordinary elements.
 */
#include "core_library/simple/SimpleDoArray.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/core_library/TestHandle.h"

namespace com::tamblix::simple {
namespace {

using test::TestHandle;
using testing::ElementsAre;
using testing::IsEmpty;

struct Creature {
    std::string name;
    int level = 0;
};

using Ints = SimpleDoArray<int>;
using Creatures = SimpleDoArray<const Creature*>;

// Returns the shared_ptr itself so that a test can keep a second owner, compare it with the
// wrapper's array and change the vector behind the wrapper's back.
std::shared_ptr<std::vector<int>> intArray(std::vector<int> values) {
    return std::make_shared<std::vector<int>>(std::move(values));
}

class SimpleDoArrayTest : public testing::Test {
protected:
    const Creature owl{"owl", 2};
    const Creature fox{"fox", 2};
    const Creature yak{"yak", 5};
    // Typed as const Creature* so that std::vector{&owl, none} deduces its element type; a bare
    // nullptr beside &owl would not.
    const Creature* const none = nullptr;

    // Writes null elements as "null" so that a kept null shows up in a comparison instead of being
    // dereferenced.
    static std::vector<std::string> names(const Creatures& creatures) {
        std::vector<std::string> result;
        for (const Creature* creature : *creatures.array)
            result.push_back(creature ? creature->name : "null");
        return result;
    }
};

TEST_F(SimpleDoArrayTest, NullArrayBehavesAsEmpty) {
    const Creatures creatures(nullptr);
    ASSERT_NE(creatures.toArray(), nullptr);
    EXPECT_THAT(*creatures.toArray(), IsEmpty());
    EXPECT_TRUE(creatures.first().IsEmpty());
    EXPECT_TRUE(creatures.get([](int) { return 0; }).IsEmpty());

    // With no elements the seed comes back untouched as a real value, 7 here, rather than as an
    // empty result.
    const auto sum = creatures.sum(7, [](int total, const Creature* c) { return total + c->level; });
    EXPECT_TRUE(sum.IsNotEmpty());
    EXPECT_EQ(sum.get(), 7);

    for (const auto& derived : {creatures.filter([](const Creature*) { return true; }),
                                creatures.sort([](const Creature*, const Creature*) { return 0; })}) {
        ASSERT_NE(derived.array, nullptr);
        EXPECT_THAT(*derived.array, IsEmpty());
    }
    const auto mapped = creatures.map([](const Creature* c) { return c->level; });
    ASSERT_NE(mapped.array, nullptr);
    EXPECT_THAT(*mapped.array, IsEmpty());

    const auto fromOf = Ints::of(std::shared_ptr<std::vector<int>>());
    ASSERT_NE(fromOf.toArray(), nullptr);
    EXPECT_THAT(*fromOf.toArray(), IsEmpty());
}

TEST_F(SimpleDoArrayTest, MapSkipsNullElementsAndNullResults) {
    std::vector<const Creature*> seen;
    // Nulls are dropped twice, before the callback and after it: of three elements two are
    // visited, and yak's null result leaves only owl's name. The mapped array can therefore be
    // shorter than its source, and indexes do not carry over.
    const auto mapped = Creatures::of(std::vector{&owl, none, &yak}).map([&](const Creature* c) {
        seen.push_back(c);
        return c == &yak ? nullptr : &c->name;
    });
    EXPECT_THAT(seen, ElementsAre(&owl, &yak));
    EXPECT_THAT(*mapped.array, ElementsAre(&owl.name));
}

TEST_F(SimpleDoArrayTest, MapKeepsZeroAndFalseResults) {
    const auto zeros = Ints::of(std::vector{1, 2, 3}).map([](int) { return 0; });
    EXPECT_THAT(*zeros.array, ElementsAre(0, 0, 0));
    const auto odd = Ints::of(std::vector{1, 2}).map([](int v) { return v % 2 == 1; });
    EXPECT_THAT(*odd.array, ElementsAre(true, false));
}

TEST_F(SimpleDoArrayTest, FilterSeesNullsButDoForAndSumDoNot) {
    const auto creatures = Creatures::of(std::vector{&owl, none});

    std::vector<const Creature*> filtered;
    // The predicate is handed null elements as well, so one that dereferences its argument has to
    // test it first. Accepting a null keeps it in the result.
    const auto kept = creatures.filter([&](const Creature* c) {
        filtered.push_back(c);
        return true;
    });
    EXPECT_THAT(filtered, ElementsAre(&owl, nullptr));
    EXPECT_THAT(names(kept), ElementsAre("owl", "null"));

    int actions = 0;
    creatures.doFor([&](const Creature*) { ++actions; });
    EXPECT_EQ(actions, 1);

    int steps = 0;
    // The step dereferences c without a test, which works only because sum passes over nulls: one
    // step runs, 10 + 2 = 12.
    const auto total = creatures.sum(10, [&](int acc, const Creature* c) {
        ++steps;
        return acc + c->level;
    });
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(total.get(), 12);
}

TEST_F(SimpleDoArrayTest, FilterKeepsOrderOfMatches) {
    const auto even = Ints::of(std::vector{4, 1, 6, 3, 2}).filter([](int v) { return v % 2 == 0; });
    EXPECT_THAT(*even.array, ElementsAre(4, 6, 2));
}

TEST_F(SimpleDoArrayTest, SortPutsLargerFirstAndKeepsEqualsInOrder) {
    const auto creatures = Creatures::of(std::vector{&owl, &fox, &yak});
    // A positive result puts the first argument after the second. For owl and yak it is 5 - 2 = 3,
    // so yak moves ahead; owl and fox give 0 and keep their places. The source wrapper has to stay
    // in its old order.
    const auto sorted =
        creatures.sort([](const Creature* a, const Creature* b) { return b->level - a->level; });
    EXPECT_THAT(names(sorted), ElementsAre("yak", "owl", "fox"));
    EXPECT_THAT(names(creatures), ElementsAre("owl", "fox", "yak"));
    EXPECT_EQ(sorted.first().get(), &yak);
}

TEST_F(SimpleDoArrayTest, SortOfManyEqualKeysIsStable) {
    // Long enough that an unstable sort would reorder equal keys.
    std::vector<std::pair<int, int>> pairs;
    // The keys cycle through 0, 1 and 2 while second records the starting position, so within each
    // key a stable sort must leave second rising.
    for (int i = 0; i < 200; ++i)
        pairs.emplace_back((i * 7) % 3, i);
    const auto sorted = SimpleDoArray<std::pair<int, int>>::of(pairs).sort(
        [](const auto& a, const auto& b) { return a.first - b.first; });
    ASSERT_EQ(sorted.array->size(), pairs.size());
    for (std::size_t i = 1; i < sorted.array->size(); ++i) {
        const auto& before = (*sorted.array)[i - 1];
        const auto& after = (*sorted.array)[i];
        ASSERT_LE(before.first, after.first) << i;
        if (before.first == after.first) {
            ASSERT_LT(before.second, after.second) << i;
        }
    }
}

TEST_F(SimpleDoArrayTest, GetChecksTheIndexItWasGiven) {
    struct Case {
        std::vector<int> values;
        int index;
        bool found;
        int value;
    };
    const std::vector<Case> cases = {
        {{10, 20, 30}, 0, true, 10},
        {{10, 20, 30}, 2, true, 30},
        {{10, 20, 30}, 3, false, 0},
        {{10, 20, 30}, -1, false, 0},
        {{10, 20, 30}, 99, false, 0},
        {{}, 0, false, 0},
        {{0}, 0, true, 0},
    };
    for (const Case& c : cases) {
        std::vector<int> lengths;
        // The callback receives the length and returns the index to read; get then checks that
        // index against both ends. It is called exactly once even for an empty array, with 0. An
        // index out of range gives an empty result whose get() is 0, so only IsNotEmpty tells it
        // from the stored 0 of the last case.
        const auto result = Ints::of(c.values).get([&](int length) {
            lengths.push_back(length);
            return c.index;
        });
        EXPECT_THAT(lengths, ElementsAre(static_cast<int>(c.values.size()))) << c.index;
        EXPECT_EQ(result.IsNotEmpty(), c.found) << c.values.size() << " @ " << c.index;
        EXPECT_EQ(result.get(), c.value) << c.values.size() << " @ " << c.index;
    }
}

TEST_F(SimpleDoArrayTest, GetOfLastByLengthAndOfANullElement) {
    const auto creatures = Creatures::of(std::vector{&owl, none, &yak});
    EXPECT_EQ(creatures.get([](int length) { return length - 1; }).get(), &yak);
    // Index 1 is in range but holds null, which reads the same as finding nothing.
    EXPECT_TRUE(creatures.get([](int) { return 1; }).IsEmpty());
}

TEST_F(SimpleDoArrayTest, FirstLooksOnlyAtElementZero) {
    // A null at the front is not skipped in search of the next usable element.
    EXPECT_TRUE(Creatures::of(std::vector{none, &owl}).first().IsEmpty());
    EXPECT_EQ(Creatures::of(std::vector{&owl, none}).first().get(), &owl);
    const auto zero = Ints::of(std::vector{0, 5}).first();
    EXPECT_TRUE(zero.IsNotEmpty());
    EXPECT_EQ(zero.get(), 0);
}

TEST_F(SimpleDoArrayTest, ArrayIsSharedWithTheCallerButAListIsCopied) {
    const auto shared = intArray({1, 2});
    const auto fromArray = Ints::of(shared);
    const Ints constructed(shared);
    EXPECT_EQ(fromArray.toArray(), shared);
    EXPECT_EQ(constructed.toArray(), shared);
    // The wrapper keeps the caller's pointer, so this later push is visible through it and the sum
    // becomes 1 + 2 + 3 = 6. A plain vector is copied below, and changes on either side stay
    // there.
    shared->push_back(3);
    EXPECT_THAT(*fromArray.array, ElementsAre(1, 2, 3));
    EXPECT_EQ(fromArray.sum(0, [](int a, int v) { return a + v; }).get(), 6);

    std::vector<int> list{1, 2};
    const auto fromList = Ints::of(list);
    list.push_back(3);
    (*fromList.array)[0] = 9;
    EXPECT_THAT(*fromList.array, ElementsAre(9, 2));
    EXPECT_THAT(list, ElementsAre(1, 2, 3));
}

TEST_F(SimpleDoArrayTest, DerivedWrappersHaveArraysOfTheirOwn) {
    const auto shared = intArray({3, 1, 2});
    const auto ints = Ints::of(shared);
    const auto all = [](int) { return true; };
    const auto same = [](int v) { return v; };
    const auto ascending = [](int a, int b) { return a - b; };
    // The accepting filter and the identity map would give equal contents, so only the pointers
    // can show that a new vector was made. Returning the source array as a shortcut would let
    // later changes leak between wrappers.
    EXPECT_NE(ints.filter(all).array, shared);
    EXPECT_NE(ints.map(same).array, shared);
    const auto sorted = ints.sort(ascending);
    EXPECT_NE(sorted.array, shared);
    EXPECT_THAT(*sorted.array, ElementsAre(1, 2, 3));
    EXPECT_THAT(*shared, ElementsAre(3, 1, 2));
}

TEST_F(SimpleDoArrayTest, DoForReturnsTheSameWrapper) {
    const auto ints = Ints::of(intArray({1, 2, 3}));
    std::vector<int> visited;
    const Ints& chained = ints.doFor([&](int v) { visited.push_back(v); });
    EXPECT_EQ(&chained, &ints);
    EXPECT_THAT(visited, ElementsAre(1, 2, 3));

    // Here the wrapper is a temporary that dies at the end of the statement, so the result is kept
    // by value and not by reference.
    const auto fromTemporary = Ints::of(intArray({4})).doFor([](int) {});
    EXPECT_THAT(*fromTemporary.array, ElementsAre(4));
}

TEST_F(SimpleDoArrayTest, CallbacksMayGrowOrReplaceTheSharedArray) {
    auto shared = intArray({1, 2, 3});
    Ints ints(shared);
    std::vector<int> visited;
    // The callback both reallocates the vector and swaps the wrapper's array, and then still reads
    // v. The walk must therefore cover only the elements present at the start and must not leave v
    // pointing into moved storage. Three visits add 64 values each: 3 + 3 * 64 = 195.
    ints.doFor([&](const int& v) {
        for (int i = 0; i < 64; ++i)
            shared->push_back(i);  // forces the vector to move
        ints.array = intArray({});
        visited.push_back(v);
    });
    EXPECT_THAT(visited, ElementsAre(1, 2, 3));
    EXPECT_EQ(shared->size(), 3u + 3u * 64u);
}

TEST_F(SimpleDoArrayTest, SumFoldsInOrderFromTheSeed) {
    const auto words = SimpleDoArray<std::string>::of(std::vector<std::string>{"a", "b", "c"});
    EXPECT_EQ(
        words.sum(std::string(">"), [](std::string acc, const std::string& w) { return acc + w; }).get(),
        ">abc");

    // The result type is spelled out because a bare nullptr seed would be deduced as
    // std::nullptr_t. A null seed that comes through unchanged makes the result empty, unlike the
    // seed 7 of a null array above.
    const auto noCreature =
        Creatures(nullptr).sum<const Creature*>(nullptr, [](auto acc, auto) { return acc; });
    EXPECT_TRUE(noCreature.IsEmpty());

    // best is null on the first step, so owl is taken; yak then wins with 5 against 2, and fox
    // with 2 does not replace it.
    const auto strongest = Creatures::of(std::vector{&owl, none, &yak, &fox})
                               .sum<const Creature*>(nullptr, [](const Creature* best, const Creature* c) {
                                   return best && best->level >= c->level ? best : c;
                               });
    EXPECT_EQ(strongest.get(), &yak);
}

TEST_F(SimpleDoArrayTest, HandlesWhoseObjectsAreGoneCountAsNull) {
    auto owner = std::make_shared<Creature>(Creature{"owl", 1});
    auto doomed = std::make_shared<Creature>(Creature{"fox", 2});
    const auto handles = SimpleDoArray<TestHandle<Creature>>::of(
        std::vector{TestHandle<Creature>(owner), TestHandle<Creature>(doomed)});
    // The array still has two elements, but the second handle has now expired. doFor and map must
    // skip it, as their callbacks dereference get() unchecked.
    doomed.reset();

    std::vector<std::string> visited;
    handles.doFor([&](const TestHandle<Creature>& h) { visited.push_back(h.get()->name); });
    EXPECT_THAT(visited, ElementsAre("owl"));
    EXPECT_THAT(*handles.map([](const TestHandle<Creature>& h) { return h.get()->level; }).array,
                ElementsAre(1));
    EXPECT_TRUE(handles.get([](int) { return 1; }).IsEmpty());
}

}  // namespace
}  // namespace com::tamblix::simple
