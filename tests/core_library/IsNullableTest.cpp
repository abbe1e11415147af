/*
 * Pins down which types can be null at all and which of their values are null. The type question
 * is settled by static_asserts, so a wrong answer stops the build, while the tests put real values
 * to isNull. The two halves have to agree: a type that is not nullable is never null, however
 * default its value looks.
 */
#include "core_library/simple/IsNullable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/core_library/TestHandle.h"

namespace com::tamblix::simple {
namespace {

using test::TestHandle;

enum class Colour { Red, Green };

struct Record {
    std::vector<int> a, b, c, d;
};

// A value type whose get() hands back a value, not a pointer: still a plain value.
struct Box {
    int get() const { return 3; }
};

static_assert(!IsNullableV<int>);
static_assert(!IsNullableV<float>);
static_assert(!IsNullableV<bool>);
static_assert(!IsNullableV<Colour>);
static_assert(!IsNullableV<Record>);
static_assert(!IsNullableV<Box>);
static_assert(!IsNullableV<std::string>);
// A get() alone must not decide the answer: this one returns int&, and a reference_wrapper always
// refers to something.
static_assert(!IsNullableV<std::reference_wrapper<int>>);
static_assert(IsNullableV<int*>);
static_assert(IsNullableV<const Record*>);
static_assert(IsNullableV<std::nullptr_t>);
static_assert(IsNullableV<std::shared_ptr<Record>>);
static_assert(IsNullableV<std::weak_ptr<Record>>);
static_assert(IsNullableV<std::unique_ptr<Record>>);
static_assert(IsNullableV<std::optional<int>>);
static_assert(IsNullableV<TestHandle<Record>>);
// A const on the type itself must not change the answer.
static_assert(IsNullableV<const std::shared_ptr<Record>>);

TEST(IsNullable, PlainValuesAreNeverNull) {
    EXPECT_FALSE(isNull(0));
    EXPECT_FALSE(isNull(false));
    EXPECT_FALSE(isNull(0.0f));
    EXPECT_FALSE(isNull(Colour::Red));
    EXPECT_FALSE(isNull(Record{}));
    EXPECT_FALSE(isNull(std::string()));
}

TEST(IsNullable, PointersAndOptionals) {
    int value = 0;
    EXPECT_TRUE(isNull(static_cast<int*>(nullptr)));
    EXPECT_FALSE(isNull(&value));
    EXPECT_TRUE(isNull(nullptr));
    EXPECT_TRUE(isNull(std::shared_ptr<int>()));
    EXPECT_FALSE(isNull(std::make_shared<int>(0)));
    EXPECT_TRUE(isNull(std::optional<int>()));
    EXPECT_FALSE(isNull(std::optional<int>(0)));
}

TEST(IsNullable, WeakHandlesTurnNullWhenTheirObjectGoes) {
    auto owner = std::make_shared<Record>();
    const std::weak_ptr<Record> weak = owner;
    const TestHandle<Record> handle(owner);
    EXPECT_FALSE(isNull(weak));
    EXPECT_FALSE(isNull(handle));
    // This is the only strong reference, so dropping it destroys the Record and both weak holders
    // expire without being touched themselves.
    owner.reset();
    EXPECT_TRUE(isNull(weak));
    EXPECT_TRUE(isNull(handle));
    EXPECT_TRUE(isNull(TestHandle<Record>()));
}

}  // namespace
}  // namespace com::tamblix::simple
