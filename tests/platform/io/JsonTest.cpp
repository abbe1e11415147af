/*
 * Checks how records are turned into JSON text and back, where a record is a struct whose
 * fields(v) template hands each saved member to a visitor under its key. The read tests mostly
 * start from changedSample(), apply some text and compare with an expected record through
 * Json::equal, so a field left alone can be told from one reset to its default. Failures come at
 * two levels: text that can't be used as an object makes the read return false with an error,
 * while a value of the wrong type or range is skipped, listed in the report, and the read still
 * returns true.
 */
#include "platform/io/Json.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The gap between 1 and 7 shows that an enum is saved as its underlying number and not as its
// position: Angry is written as 7.
enum class Mood : int { Calm = 0, Happy = 1, Angry = 7 };

// Serves both as a nested record and as a vector element. Its defaults are neither zero nor empty,
// so an element built from defaults is easy to recognise in the expected results.
struct Slot {
    int level = 1;
    std::string kind = "egg";

    template <class V>
    void fields(V& v) {
        v("level", level);
        v("kind", kind);
    }
    // Lets slots and vectors of slots be compared directly with EXPECT_EQ, independently of
    // Json::equal.
    bool operator==(const Slot&) const = default;
};

// Declared out of alphabetical order so that the writer's order shows.
struct Sample {
    int coins = 5;
    bool sound = true;
    float volume = 0.5f;
    double played = 0.0;
    std::int64_t ticks = 0;
    std::uint8_t small = 0;
    Mood mood = Mood::Calm;
    std::string name = "player";
    std::vector<Slot> slots;
    std::array<int, 3> stars{1, 2, 3};
    std::map<std::string, int> counters;
    Slot best;
    // Deliberately not passed to fields(), so it takes no part in writing, reading or Json::equal.
    int notSaved = 42;

    // The order of these calls is the order of keys in the written text, which
    // CompactInDeclaredOrder compares literally. Reordering, renaming or adding a call means
    // changing that expected text too.
    template <class V>
    void fields(V& v) {
        v("coins", coins);
        v("sound", sound);
        v("volume", volume);
        v("played", played);
        v("ticks", ticks);
        v("small", small);
        v("mood", mood);
        v("name", name);
        v("slots", slots);
        v("stars", stars);
        v("counters", counters);
        v("best", best);
    }
};

// Has just one float and one double, so a test can spell out the whole written text around the
// single value it varies.
struct Number {
    float f = 0.0f;
    double d = 0.0;

    template <class V>
    void fields(V& v) {
        v("f", f);
        v("d", d);
    }
};

// A sample whose every field differs from the defaults, to show which fields a read leaves alone.
Sample changedSample() {
    // A saved field added to Sample needs a non-default value here as well, otherwise a read that
    // wrongly resets it would go unnoticed.
    Sample s;
    s.coins = -17;
    s.sound = false;
    s.volume = 0.1f;
    s.played = 1234.5;
    s.ticks = 638000000000000000;
    // Fits an unsigned byte but not a signed one, whose maximum is 127.
    s.small = 200;
    s.mood = Mood::Angry;
    // Covers a character outside ASCII and quotes that have to be escaped in the text.
    s.name = "Zoë \"quoted\"";
    s.slots = {{5, "a"}, {6, "b"}, {7, "c"}};
    s.stars = {7, 8, 9};
    s.counters = {{"x", 1}, {"y", 2}};
    s.best = {9, "dragon"};
    return s;
}

TEST(JsonWrite, CompactInDeclaredOrder) {
    EXPECT_EQ(Json::write(Sample{}),
              R"({"coins":5,"sound":true,"volume":0.5,"played":0.0,"ticks":0,"small":0,"mood":0,)"
              R"("name":"player","slots":[],"stars":[1,2,3],"counters":{},"best":{"level":1,"kind":"egg"}})");
}

TEST(JsonWrite, EnumsAndNestedValuesAsWritten) {
    const auto json = Json::toJson(changedSample());
    EXPECT_EQ(json["mood"], 7);
    EXPECT_EQ(json["slots"].dump(),
              R"([{"level":5,"kind":"a"},{"level":6,"kind":"b"},{"level":7,"kind":"c"}])");
    EXPECT_EQ(json["counters"].dump(), R"({"x":1,"y":2})");
    EXPECT_EQ(json["ticks"], 638000000000000000);
}

// Floats are written with the fewest digits that identify the float itself: 0.1f gives 0.1, where
// widening it to double first would give 0.10000000149011612. Whole values keep a ".0". JSON has
// no notation for infinity or NaN, so infinities become the largest finite value with the same
// sign and NaN becomes 0.0.
TEST(JsonWrite, FloatsShortestAndNeverNonFinite) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.0f, "1.0"},
        {-2.5f, "-2.5"},
        {16777216.0f, "16777216.0"},
        {1e-45f, "1e-45"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {inf, "3.4028235e+38"},
        {-inf, "-3.4028235e+38"},
        {std::numeric_limits<float>::quiet_NaN(), "0.0"},
    };
    for (const auto& c : cases) {
        Number n;
        n.f = c.value;
        EXPECT_EQ(Json::write(n), std::string(R"({"f":)") + c.text + R"(,"d":0.0})") << c.text;
    }
}

// The same rule for doubles, with the limits of double: infinity is written as
// 1.7976931348623157e+308.
TEST(JsonWrite, DoublesNeverNonFinite) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.1, "0.1"},
        {std::numeric_limits<double>::infinity(), "1.7976931348623157e+308"},
        {-std::numeric_limits<double>::infinity(), "-1.7976931348623157e+308"},
        {std::numeric_limits<double>::quiet_NaN(), "0.0"},
    };
    for (const auto& c : cases) {
        Number n;
        n.d = c.value;
        EXPECT_EQ(Json::write(n), std::string(R"({"f":0.0,"d":)") + c.text + "}") << c.text;
    }
}

TEST(JsonWrite, EveryFiniteFloatReadsBackExactly) {
    // The fixed seed yields the same sequence on every run, so a failure can be reproduced.
    std::mt19937 random(12345);
    for (int i = 0; i < 10000; ++i) {
        // Random bit patterns, unlike random numbers from a range, reach all magnitudes, including
        // subnormals and both signs.
        const auto value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Infinities and NaN are written as finite substitutes and so can't read back as
        // themselves.
        if (!std::isfinite(value)) continue;
        Number n;
        n.f = value;
        Number back;
        ASSERT_TRUE(Json::read(Json::write(n), back));
        // Compares bits because == treats -0.0 and 0.0 as equal and would hide a lost sign.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(back.f), std::bit_cast<std::uint32_t>(value))
            << Json::write(n);
    }
}

TEST(JsonWrite, InvalidUtf8IsReplacedNotThrown) {
    Slot slot;
    // The byte 0xFF can't occur in valid UTF-8. It is written as U+FFFD, the replacement
    // character, whose UTF-8 bytes are EF BF BD.
    slot.kind = "bad\xff";
    EXPECT_EQ(Json::write(slot), "{\"level\":1,\"kind\":\"bad\xEF\xBF\xBD\"}");
}

TEST(JsonRead, RoundTripRestoresEveryField) {
    const Sample original = changedSample();
    // Starts from the defaults, so every value that matches afterwards must have come from the
    // text.
    Sample back;
    Json::ReadReport report;
    ASSERT_TRUE(Json::read(Json::write(original), back, &report));
    EXPECT_TRUE(report.clean());
    EXPECT_TRUE(Json::equal(back, original));
    // Checks two fields without Json::equal, so the test doesn't rest on that function alone.
    EXPECT_EQ(back.slots, original.slots);
    EXPECT_EQ(back.volume, 0.1f);
}

// A nested record is merged field by field, not replaced: best goes from {9, "dragon"} to {9,
// "cat"}. Unknown keys are passed over at both levels without making the report unclean.
TEST(JsonRead, PartialTextKeepsAbsentFieldsAndIgnoresUnknownKeys) {
    Sample s = changedSample();
    Json::ReadReport report;
    ASSERT_TRUE(
        Json::read(R"({"coins":9,"unknown":{"deep":[1,2]},"best":{"kind":"cat","extra":1}})", s, &report));
    EXPECT_TRUE(report.clean());
    Sample expected = changedSample();
    expected.coins = 9;
    expected.best.kind = "cat";
    EXPECT_TRUE(Json::equal(s, expected)) << Json::write(s);
}

TEST(JsonRead, EmptyObjectChangesNothing) {
    Sample s = changedSample();
    ASSERT_TRUE(Json::read("{}", s));
    EXPECT_TRUE(Json::equal(s, changedSample()));
}

// One input text, the change it should make, and the exact list of messages it should leave in the
// report, each beginning with the path to the value.
struct FieldCase {
    const char* text;
    std::function<void(Sample&)> expectedChange;  // applied to changedSample(); null: nothing changes
    std::vector<std::string> skipped;
};

TEST(JsonRead, FieldValuesAreTypeAndRangeChecked) {
    // Integers are judged by value, not spelling: 12.0 is accepted for an int but 1.5 is not. A
    // number outside the target type is skipped, so a byte takes 255 but neither 256 nor -1.
    // Floats differ: 1e39 is clamped to the largest float and not reported.
    const FieldCase cases[] = {
        {R"({"coins":"12"})", nullptr, {"coins: expected integer, got string"}},
        {R"({"coins":null})", nullptr, {"coins: expected integer, got null"}},
        {R"({"coins":1.5})", nullptr, {"coins: not an integer: 1.5"}},
        {R"({"coins":12.0})", [](Sample& s) { s.coins = 12; }, {}},
        {R"({"coins":3000000000})", nullptr, {"coins: out of range: 3000000000"}},
        {R"({"coins":-2147483648})", [](Sample& s) { s.coins = INT32_MIN; }, {}},
        {R"({"small":255})", [](Sample& s) { s.small = 255; }, {}},
        {R"({"small":256})", nullptr, {"small: out of range: 256"}},
        {R"({"small":-1})", nullptr, {"small: out of range: -1"}},
        {R"({"ticks":9223372036854775807})", [](Sample& s) { s.ticks = INT64_MAX; }, {}},
        {R"({"ticks":9223372036854775808})", nullptr, {"ticks: out of range: 9223372036854775808"}},
        {R"({"ticks":1e19})", nullptr, {"ticks: out of range: 1e+19"}},
        {R"({"sound":1})", nullptr, {"sound: expected boolean, got number"}},
        {R"({"volume":3})", [](Sample& s) { s.volume = 3.0f; }, {}},
        {R"({"volume":1e39})", [](Sample& s) { s.volume = std::numeric_limits<float>::max(); }, {}},
        {R"({"volume":"loud"})", nullptr, {"volume: expected number, got string"}},
        {R"({"name":5})", nullptr, {"name: expected string, got number"}},
        {R"({"mood":1})", [](Sample& s) { s.mood = Mood::Happy; }, {}},
        {R"({"mood":"Happy"})", nullptr, {"mood: expected integer, got string"}},
        {R"({"slots":{}})", nullptr, {"slots: expected array, got object"}},
        {R"({"stars":3})", nullptr, {"stars: expected array, got number"}},
        {R"({"best":[]})", nullptr, {"best: expected object, got array"}},
        {R"({"counters":[]})", nullptr, {"counters: expected object, got array"}},
        {R"({"slots":[{"level":"x"},7]})",
         [](Sample& s) {
             // The three old slots are gone, yet both new elements exist. The first keeps the
             // default level because "x" was skipped, and 7 isn't an object, so it leaves a wholly
             // default Slot.
             s.slots = {Slot{}, Slot{}};
         },
         {"slots[0].level: expected integer, got string", "slots[1]: expected object, got number"}},
        {R"({"counters":{"a":"x","b":2}})",
         [](Sample& s) {
             // The key "a" is kept although its value was skipped, and holds 0. The old keys x and
             // y are gone.
             s.counters = {{"a", 0}, {"b", 2}};
         },
         {"counters.a: expected integer, got string"}},
        {R"({"coins":"x","name":"ok","best":{"level":false}})",
         [](Sample& s) { s.name = "ok"; },
         {"coins: expected integer, got string", "best.level: expected integer, got boolean"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Sample s = changedSample();
        Sample expected = changedSample();
        // Calling an empty std::function throws, so cases without a change must be passed over
        // here.
        if (c.expectedChange) c.expectedChange(expected);
        Json::ReadReport report;
        ASSERT_TRUE(Json::read(c.text, s, &report));
        EXPECT_TRUE(Json::equal(s, expected)) << Json::write(s);
        EXPECT_EQ(report.skipped, c.skipped);
        EXPECT_THAT(report.error, IsEmpty());
    }
}

TEST(JsonRead, BadTextLeavesRecordUntouched) {
    // Mixes malformed text with valid JSON whose root isn't an object. Some entries hold a good
    // coins value before the error, which must not be applied. 1e400 is beyond even a double and
    // fails the whole text, unlike 1e39 for a float field, which is clamped.
    const char* texts[] = {
        "",          "   ",  "{",  R"({"coins":})",      R"({"coins":1} trailing)", "[1,2]",
        R"("text")", "null", "42", R"({"coins":1e400})", R"({"coins":1,})",         "{'coins':1}"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Sample s = changedSample();
        Json::ReadReport report;
        EXPECT_FALSE(Json::read(text, s, &report));
        EXPECT_TRUE(Json::equal(s, changedSample()));
        EXPECT_THAT(report.error, testing::Not(IsEmpty()));
    }
}

TEST(JsonRead, ReportStartsEmptyOnEachRead) {
    Sample s;
    // Shared by all three reads on purpose: the second must clear the error left by the first, and
    // the third must clear the skipped entry left by the second.
    Json::ReadReport report;
    EXPECT_FALSE(Json::read("{", s, &report));
    ASSERT_TRUE(Json::read(R"({"coins":"x"})", s, &report));
    EXPECT_THAT(report.error, IsEmpty());
    EXPECT_THAT(report.skipped, ElementsAre("coins: expected integer, got string"));
    ASSERT_TRUE(Json::read("{}", s, &report));
    EXPECT_TRUE(report.clean());
}

TEST(JsonRead, VectorsAreReplacedWithElementsFromTheirDefaults) {
    Sample s = changedSample();
    ASSERT_TRUE(Json::read(R"({"slots":[{"level":9},{"kind":"z"}]})", s));
    // The old first slot was {5, "a"}. Its kind becomes "egg" and not "a", so new elements start
    // from Slot's defaults and not from the elements they replace.
    EXPECT_EQ(s.slots, (std::vector<Slot>{{9, "egg"}, {1, "z"}}));
    ASSERT_TRUE(Json::read(R"({"slots":[]})", s));
    EXPECT_THAT(s.slots, IsEmpty());
}

TEST(JsonRead, MapsAreReplacedWhole) {
    Sample s = changedSample();
    ASSERT_TRUE(Json::read(R"({"counters":{"z":26}})", s));
    EXPECT_EQ(s.counters, (std::map<std::string, int>{{"z", 26}}));
}

// Unlike a vector, a fixed array is overwritten by index. From {7, 8, 9}, the text [4] gives {4,
// 8, 9}, a skipped element keeps its old value, and surplus elements are ignored without a report
// entry.
TEST(JsonRead, FixedArraysReadInPlace) {
    const struct {
        const char* text;
        std::array<int, 3> stars;
        std::vector<std::string> skipped;
    } cases[] = {
        {R"({"stars":[4]})", {4, 8, 9}, {}},
        {R"({"stars":[]})", {7, 8, 9}, {}},
        {R"({"stars":[4,5,6,7,8]})", {4, 5, 6}, {}},
        {R"({"stars":[4,"x",6]})", {4, 8, 6}, {"stars[1]: expected integer, got string"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Sample s = changedSample();
        Json::ReadReport report;
        ASSERT_TRUE(Json::read(c.text, s, &report));
        EXPECT_EQ(s.stars, c.stars);
        EXPECT_EQ(report.skipped, c.skipped);
    }
}

// For example, nested(3, "1") gives {"deep":[[1]]}: one brace and two square brackets. Both loops
// start at 1 because the object is already the first level.
std::string nested(int levels, const std::string& inner) {
    // levels counts every bracket, the outer object included.
    std::string text = R"({"deep":)";
    for (int i = 1; i < levels; ++i)
        text += '[';
    text += inner;
    for (int i = 1; i < levels; ++i)
        text += ']';
    return text + "}";
}

TEST(JsonRead, DeepNestingIsRefused) {
    Sample s = changedSample();
    Json::ReadReport report;
    // Exactly 64 levels are still accepted. Sample has no field named "deep", so even this
    // successful read changes nothing and the comparison below can expect an untouched record.
    EXPECT_TRUE(Json::read(nested(64, "1"), s, &report));
    EXPECT_FALSE(Json::read(nested(65, "1"), s, &report));
    EXPECT_THAT(report.error, testing::HasSubstr("64"));
    // Nesting far past the limit must also end in a plain false. No report is passed, since it is
    // optional.
    EXPECT_FALSE(Json::read(nested(100000, "1"), s));
    EXPECT_TRUE(Json::equal(s, changedSample()));
    EXPECT_EQ(Json::readObjectAsMap(nested(65, "1")), std::nullopt);
}

TEST(JsonRead, BracketsInsideStringsDoNotCountAsDepth) {
    Sample s;
    const std::string brackets(200, '[');
    // The name begins with an escaped quote. A depth count that took it for the end of the string
    // would see 200 open brackets, well over the limit of 64.
    ASSERT_TRUE(Json::read(R"({"name":"\")" + brackets + R"("})", s));
    EXPECT_EQ(s.name, "\"" + brackets);
}

TEST(JsonFromJson, ComposesWithOtherJson) {
    Json::Value outer = {{"version", 3}, {"data", Json::toJson(changedSample())}};
    Sample s;
    ASSERT_TRUE(Json::fromJson(outer["data"], s));
    EXPECT_TRUE(Json::equal(s, changedSample()));
    Json::ReadReport report;
    // The value here is the number 3, so it is refused as a whole, just as text with a root that
    // isn't an object is.
    EXPECT_FALSE(Json::fromJson(outer["version"], s, &report));
    EXPECT_THAT(report.error, testing::HasSubstr("not a JSON object"));
}

TEST(JsonEqual, ComparesSavedFieldsOnly) {
    Sample a;
    Sample b;
    b.notSaved = 0;
    EXPECT_TRUE(Json::equal(a, b));
    // The smallest possible step up from 0.5f, to about 0.50000006, must already count as
    // different: the comparison has no tolerance.
    b.volume = std::nextafter(a.volume, 1.0f);
    EXPECT_FALSE(Json::equal(a, b));
}

// Strings lose their quotes and escapes, while other values keep their compact JSON text. The
// result no longer tells types apart: the string "30" and the number 30 would both give 30.
TEST(JsonObjectAsMap, StringsAsTheyAreOthersAsJsonText) {
    const auto map = Json::readObjectAsMap(
        R"({"id":"42","name":"Ann \"A\"","age":30,"tags":["a",1],"ok":true,"none":null,"obj":{"k":1.5}})");
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(*map, (std::map<std::string, std::string>{{"id", "42"},
                                                        {"name", "Ann \"A\""},
                                                        {"age", "30"},
                                                        {"tags", R"(["a",1])"},
                                                        {"ok", "true"},
                                                        {"none", "null"},
                                                        {"obj", R"({"k":1.5})"}}));
    // A root that isn't an object and malformed text both give nullopt, so a caller can't tell
    // them apart.
    EXPECT_EQ(Json::readObjectAsMap("[1]"), std::nullopt);
    EXPECT_EQ(Json::readObjectAsMap("{"), std::nullopt);
}

}  // namespace
}  // namespace Engine
