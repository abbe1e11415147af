// The streaming writer and reader against the tree path (toJson + dump, parse + fromJson), which
// defines what a JSON text of a record is.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/io/Json.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;

// The values are the ends of the underlying type's range, so a number one step outside must be
// refused.
enum class Small : std::int8_t { Low = -128, Zero = 0, High = 127 };
// 65535 fits only when the unsigned type is respected; read as a signed 16-bit number it would be
// -1.
enum class Wide : std::uint16_t { None = 0, All = 65535 };

struct Leaf {
    // The defaults show through whenever a text does not set a member.
    int level = 1;
    std::string kind = "egg";

    template <class V>
    void fields(V& v) {
        // The one list that readers and writers go through. Its order is the order in the written
        // text and in reports of skipped members.
        v("level", level);
        v("kind", kind);
    }
};

struct Empty {
    template <class V>
    void fields(V&) {}
};

// Every supported field type.
struct Everything {
    bool flag = false;
    char letter = 'a';
    std::int8_t i8 = 0;
    std::uint8_t u8 = 0;
    std::int16_t i16 = 0;
    std::uint16_t u16 = 0;
    std::int32_t i32 = 0;
    std::uint32_t u32 = 0;
    std::int64_t i64 = 0;
    std::uint64_t u64 = 0;
    Small small = Small::Zero;
    Wide wide = Wide::None;
    float f = 0.0f;
    double d = 0.0;
    std::string text;
    Leaf leaf;
    Empty empty;
    std::vector<Leaf> leaves;
    // std::vector<bool> hands out proxy objects instead of bool references, so code that binds an
    // element by reference does not work for it.
    std::vector<bool> flags;
    std::vector<std::vector<int>> grid;
    std::vector<float> floats;
    std::array<double, 3> triple{};
    std::array<Leaf, 2> pair{};
    std::map<std::string, Leaf> named;
    // The transparent comparator makes this a different map type from the one above, so both have
    // to be supported.
    std::map<std::string, std::vector<int>, std::less<>> lists;

    template <class V>
    void fields(V& v) {
        // A new member has to be added here too. Left out, it would be missing from both texts
        // alike, and the comparisons would still pass.
        v("flag", flag);
        v("letter", letter);
        v("i8", i8);
        v("u8", u8);
        v("i16", i16);
        v("u16", u16);
        v("i32", i32);
        v("u32", u32);
        v("i64", i64);
        v("u64", u64);
        v("small", small);
        v("wide", wide);
        v("f", f);
        v("d", d);
        v("text", text);
        v("leaf", leaf);
        v("empty", empty);
        v("leaves", leaves);
        v("flags", flags);
        v("grid", grid);
        v("floats", floats);
        v("triple", triple);
        v("pair", pair);
        v("named", named);
        v("lists", lists);
    }
};

// The tree path's text of a record: what `write` printed before it streamed.
template <class T>
std::string treeText(const T& record) {
    // No indentation, no escaping of non-ASCII characters, and U+FFFD in place of malformed UTF-8,
    // where the default handler would throw.
    return Json::toJson(record).dump(-1, ' ', false, Json::Value::error_handler_t::replace);
}

// The tree path's read: parse the whole text, then read the tree.
template <class T>
bool treeRead(std::string_view text, T& record, Json::ReadReport& report) {
    // Clears what an earlier read may have left in the report.
    report = {};
    const auto json = Json::detail::parse(text, &report);
    // When parsing fails the right side is not evaluated, so the record keeps its old content.
    return json && Json::fromJson(*json, record, &report);
}

const std::vector<std::string>& edgeStrings() {
    // The control-character row starts with a zero byte and needs the s suffix to keep its full
    // length. The row after the control characters holds valid sequences of two to four bytes; the
    // rows below it hold malformed ones.
    static const std::vector<std::string> strings = {
        "",
        "plain",
        "quote \" backslash \\ slash /",
        "\x00\x01\x07\x08\x09\x0a\x0b\x0c\x0d\x1b\x1f\x20\x7f"s,
        "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x98\x80 \xEF\xBF\xBF \xF4\x8F\xBF\xBF",
        "lone continuation \x80 here",
        "cut at the end \xE2\x82",
        "overlong \xC0\x80 and \xE0\x80\x80",
        "surrogate \xED\xA0\x80 in UTF-8",
        "beyond U+10FFFF \xF4\x90\x80\x80 and \xF5",
        "\xFF",
        "mixed \xC3 \xA9\xC3\xA9 \n\t \xE2\x28\xA1",
    };
    return strings;
}

// Builds a record from the edge strings. The variant picks the string for text and, shifted by
// one, two and three places, those for the other members; its parity picks the minimum or maximum
// of some numbers. Variant 11 of the 12 strings, for example, puts the last one in text and wraps
// round to the first for leaf.
Everything edgeRecord(std::size_t variant) {
    const auto& strings = edgeStrings();
    Everything e;
    e.flag = variant % 2 == 0;
    e.letter = static_cast<char>(variant % 2 ? -5 : 'z');
    e.i8 = variant % 2 ? std::numeric_limits<std::int8_t>::min() : std::numeric_limits<std::int8_t>::max();
    e.u8 = std::numeric_limits<std::uint8_t>::max();
    e.i16 = std::numeric_limits<std::int16_t>::min();
    e.u16 = std::numeric_limits<std::uint16_t>::max();
    e.i32 = std::numeric_limits<std::int32_t>::min();
    e.u32 = std::numeric_limits<std::uint32_t>::max();
    e.i64 = variant % 2 ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    e.u64 = std::numeric_limits<std::uint64_t>::max();
    e.small = variant % 2 ? Small::Low : Small::High;
    e.wide = Wide::All;
    e.text = strings[variant % strings.size()];
    e.leaf = {-3, strings[(variant + 1) % strings.size()]};
    e.leaves = {{1, "a"}, {2, strings[(variant + 2) % strings.size()]}};
    e.flags = {true, false, true};
    e.grid = {{}, {1}, {2, 3}};
    // A fraction without an exact binary form, a zero whose sign must survive, and a large
    // exponent.
    e.triple = {0.1, -0.0, 1e300};
    e.pair = {Leaf{7, "x"}, Leaf{8, "y"}};
    // Edge strings serve as keys too, because keys need the same escaping and repair as values.
    e.named = {{strings[variant % strings.size()], Leaf{}}, {"b\"", Leaf{2, "\\"}}};
    // For variant 9 the shifted index wraps to the empty string, so both keys are equal and the
    // map keeps only the first entry, the empty list.
    e.lists = {{"", {}}, {strings[(variant + 3) % strings.size()], {-1, 0, 1}}};
    return e;
}

TEST(JsonStreamingWrite, MatchesTheTreeOnEdgeRecords) {
    EXPECT_EQ(Json::write(Everything{}), treeText(Everything{}));
    EXPECT_EQ(Json::write(Empty{}), "{}");
    for (std::size_t variant = 0; variant < edgeStrings().size(); ++variant) {
        // The index runs through each edge string once as text, so each is also met as a key and
        // as a nested value.
        const Everything e = edgeRecord(variant);
        EXPECT_EQ(Json::write(e), treeText(e)) << variant;
    }
}

TEST(JsonStreamingWrite, MatchesTheTreeOnEdgeNumbers) {
    constexpr float fInf = std::numeric_limits<float>::infinity();
    constexpr double dInf = std::numeric_limits<double>::infinity();
    // 16777216 is 2 to the 24th, the end of the range in which a float holds every whole number;
    // 16777217 rounds back to it. JSON has no form for infinity or NaN, so the writers must agree
    // on what they print instead.
    const float floats[] = {0.0f,
                            -0.0f,
                            1.0f,
                            -1.0f,
                            0.1f,
                            1e-5f,
                            1e-4f,
                            123456.0f,
                            1e15f,
                            1e16f,
                            16777216.0f,
                            16777217.0f,
                            3.4028235e38f,
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            fInf,
                            -fInf,
                            std::numeric_limits<float>::quiet_NaN()};
    // 123456789012345678 lies beyond 2 to the 53rd, where doubles are 16 apart at this size, so
    // the stored value is 123456789012345680. 5e-324 is the smallest positive double.
    const double doubles[] = {0.0,
                              -0.0,
                              0.1,
                              1e-5,
                              1e-4,
                              1e15,
                              1e16,
                              123456789012345678.0,
                              1e300,
                              5e-324,
                              std::numeric_limits<double>::min(),
                              std::numeric_limits<double>::max(),
                              dInf,
                              -dInf,
                              std::numeric_limits<double>::quiet_NaN()};
    Everything e;
    e.floats.assign(std::begin(floats), std::end(floats));
    for (const double d : doubles) {
        e.d = d;
        // Compares texts and not values, since a NaN is unequal even to itself.
        EXPECT_EQ(Json::write(e), treeText(e)) << d;
    }
}

TEST(JsonStreamingWrite, MatchesTheTreeOnRandomNumbersAndBytes) {
    // The fixed seed gives the same numbers on each run, so a failing round can be repeated.
    std::mt19937_64 random(2024);
    // Bytes that matter to escaping and UTF-8, and plain ones.
    const std::string alphabet =
        "\x00\x01\x1f\x20\"\\/a\x7f\x80\xbf\xc2\xc3\xdf\xe0\xe2\xed\xef\xf0\xf4\xf5\xff"s;
    for (int round = 0; round < 300; ++round) {
        Everything e;
        e.i64 = static_cast<std::int64_t>(random());
        e.u64 = random();
        // Any pattern of 64 bits can turn up, including infinities, subnormal numbers and NaNs of
        // various payloads.
        e.d = std::bit_cast<double>(random());
        for (int i = 0; i < 20; ++i)
            e.floats.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
        for (int i = 0; i < 12; ++i)
            e.text += alphabet[random() % alphabet.size()];
        // text always has 12 bytes here, so the key gets five and the value seven. The cut may
        // fall inside a multi-byte sequence, leaving a broken end in one and a broken start in the
        // other.
        e.named[e.text.substr(0, 5)] = Leaf{1, e.text.substr(5)};
        ASSERT_EQ(Json::write(e), treeText(e)) << round;
    }
}

// Strings of a lead byte and up to three following bytes at the edges of the UTF-8 ranges, framed by
// plain text: valid sequences, overlong forms, surrogates, truncations and bytes beyond U+10FFFF.
std::vector<std::string> utf8Edges() {
    // The inner values are limits for the byte after certain lead bytes: E0 needs at least A0, ED
    // at most 9F, F0 at least 90 and F4 at most 8F. The others lie at or beyond the ends of the
    // general range 80 to BF.
    const unsigned char seconds[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC2};
    std::vector<std::string> out;
    // The counter is wider than a byte on purpose: an unsigned char would wrap from FF to 00 and
    // the loop would not end.
    for (unsigned lead = 0x80; lead <= 0xFF; ++lead)
        for (const unsigned char second : seconds)
            for (const unsigned char rest : {0x80, 0xBF})
                for (std::size_t length = 1; length <= 4; ++length) {
                    // Lead E2, second 80, rest BF and length 3 give a, E2 80 BF, z, a valid
                    // sequence. Length 2 gives a, E2 80, z, which is cut short by the plain
                    // letter.
                    std::string s = "a";
                    s += static_cast<char>(lead);
                    if (length > 1) s += static_cast<char>(second);
                    // Adds one copy of the last byte for length 3 and two for length 4.
                    if (length > 2) s.append(length - 2, static_cast<char>(rest));
                    out.push_back(s + "z");
                }
    // Short lengths ignore the later bytes, so many strings come out equal: per lead byte 1, 11,
    // 22 and 22 distinct ones remain for the four lengths, 7168 in all. Sorting comes first
    // because std::unique drops only neighbouring duplicates.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

TEST(JsonStreamingWrite, MatchesTheTreeOnUtf8Edges) {
    for (const std::string& text : utf8Edges()) {
        Leaf leaf{1, text};
        // ASSERT ends the loop at the first difference; thousands of strings would otherwise flood
        // the output.
        ASSERT_EQ(Json::write(leaf), treeText(leaf)) << testing::PrintToString(text);
    }
}

// ---------------------------------------------------------------------------------------------------

// A record read by both readers: what each leaves in it and reports must be the same.
struct Target {
    // The members start with values of their own, mostly neither zero nor empty, so a reader that
    // clears a member it should leave alone is noticed.
    int coins = 5;
    bool sound = true;
    float volume = 0.5f;
    double played = 2.5;
    std::int8_t i8 = 1;
    std::uint8_t u8 = 2;
    std::int16_t i16 = 3;
    std::uint16_t u16 = 4;
    std::uint32_t u32 = 5;
    std::int64_t ticks = 6;
    std::uint64_t u64 = 7;
    Small small = Small::High;
    std::string name = "player";
    // Starts with one element, which shows whether an array in the text replaces the old content
    // or is added to it.
    std::vector<Leaf> slots{{2, "b"}};
    std::vector<bool> flags{true};
    std::array<int, 3> stars{1, 2, 3};
    std::map<std::string, int> counters{{"k", 1}};
    std::map<std::string, Leaf> named{{"n", {}}};
    // Differs from a default Leaf in both members, so resetting it would show.
    Leaf best{9, "dragon"};

    template <class V>
    void fields(V& v) {
        // Keys tried by the tests come from keyTexts, so a member added here needs its name there
        // as well.
        v("coins", coins);
        v("sound", sound);
        v("volume", volume);
        v("played", played);
        v("i8", i8);
        v("u8", u8);
        v("i16", i16);
        v("u16", u16);
        v("u32", u32);
        v("ticks", ticks);
        v("u64", u64);
        v("small", small);
        v("name", name);
        v("slots", slots);
        v("flags", flags);
        v("stars", stars);
        v("counters", counters);
        v("named", named);
        v("best", best);
    }
};

// Reads `text` both ways into the same starting record and expects the same outcome.
template <class T = Target>
void expectSameRead(std::string_view text) {
    SCOPED_TRACE(testing::Message() << "text: " << testing::PrintToString(std::string(text)));
    // Both records start from the same defaults; a difference at the end can only come from the
    // readers.
    T tree;
    T streamed;
    Json::ReadReport treeReport;
    Json::ReadReport streamedReport;
    const bool treeOk = treeRead(text, tree, treeReport);
    const bool streamedOk = Json::read(text, streamed, &streamedReport);
    // Ends only this function when it fails. Callers with long loops therefore test HasFailure
    // themselves.
    ASSERT_EQ(streamedOk, treeOk) << "tree error: " << treeReport.error
                                  << "; stream error: " << streamedReport.error;
    // The wording of a syntax error may differ between the readers, only its presence must agree.
    // The list of skipped members has to match exactly, order included.
    EXPECT_EQ(streamedReport.error.empty(), treeReport.error.empty());
    EXPECT_EQ(streamedReport.skipped, treeReport.skipped);
    // Both records go through the same tree writer, so a fault in the streaming writer cannot hide
    // or cause a difference here.
    EXPECT_EQ(treeText(streamed), treeText(tree));
    // isValid must agree with the depth limit and the tree parser's grammar together, whatever the
    // type of the record.
    const bool accepted = !Json::detail::deeperThan(text, Json::maxDepth) && Json::Value::accept(text);
    EXPECT_EQ(Json::isValid(text), accepted);
}

const std::vector<std::string>& numberTexts() {
    // The whole numbers stand at the limits of the integer types and one step beyond. Among the
    // fractions, 4.9e-324 rounds to the smallest positive double, while 2.4e-324 is less than half
    // of that and becomes zero. 3.5e38 is too large for a float but not for a double, and 1e400 is
    // too large for both. The texts from 01 onwards break the number grammar.
    static const std::vector<std::string> numbers = {"0",
                                                     "-0",
                                                     "1",
                                                     "-1",
                                                     "127",
                                                     "128",
                                                     "-128",
                                                     "-129",
                                                     "255",
                                                     "256",
                                                     "32767",
                                                     "32768",
                                                     "-32768",
                                                     "-32769",
                                                     "65535",
                                                     "65536",
                                                     "2147483647",
                                                     "2147483648",
                                                     "-2147483648",
                                                     "-2147483649",
                                                     "4294967295",
                                                     "4294967296",
                                                     "9223372036854775807",
                                                     "9223372036854775808",
                                                     "-9223372036854775808",
                                                     "-9223372036854775809",
                                                     "18446744073709551615",
                                                     "18446744073709551616",
                                                     "100000000000000000000",
                                                     "-100000000000000000000",
                                                     "1.0",
                                                     "1.5",
                                                     "-1.5",
                                                     "12.0",
                                                     "1e2",
                                                     "1E2",
                                                     "1e+2",
                                                     "1e-2",
                                                     "-0.0",
                                                     "0.0",
                                                     "0e999",
                                                     "1e308",
                                                     "1.7976931348623157e308",
                                                     "1e-400",
                                                     "-1e-400",
                                                     "4.9e-324",
                                                     "2.4e-324",
                                                     "3.4028235e38",
                                                     "3.5e38",
                                                     "-3.5e38",
                                                     "1e19",
                                                     "9.2233720368547758e18",
                                                     "-9.2233720368547758e18",
                                                     "1.8446744073709552e19",
                                                     "16777217",
                                                     "9007199254740993",
                                                     "0.1",
                                                     "123456789012345678901234567890",
                                                     "0.000001e6",
                                                     "1e400",
                                                     "-1e400",
                                                     "1.8e308",
                                                     "1e99999999999999999999",
                                                     "1e-99999999999999999999",
                                                     "01",
                                                     "-",
                                                     "1.",
                                                     ".5",
                                                     "+1",
                                                     "1e",
                                                     "1e+",
                                                     "-01",
                                                     "0x10",
                                                     "1.5.2",
                                                     "--1",
                                                     "Infinity",
                                                     "NaN"};
    return numbers;
}

const std::vector<std::string>& valueTexts() {
    // Well-formed values come first, among them arrays of mixed types and objects with repeated
    // keys. From "tru" on they are malformed, which must fail the whole text even under a key that
    // no field has.
    static const std::vector<std::string> values = {"true",
                                                    "false",
                                                    "null",
                                                    R"("")",
                                                    R"("x")",
                                                    R"("\u00e9\ud83d\ude00\n\"\\\/")",
                                                    "[]",
                                                    "{}",
                                                    "[1,2]",
                                                    R"([{"level":3},{"kind":"q"},7,{"level":"x"}])",
                                                    R"({"level":4,"kind":"w","level":5})",
                                                    R"({"a":1,"b":"2","a":3})",
                                                    R"({"a":{"level":1},"b":[]})",
                                                    R"([true,false,1,0])",
                                                    "[1,[2,[3]]]",
                                                    R"({"deep":{"deeper":[{"x":[null]}]}})",
                                                    "tru",
                                                    "nul",
                                                    "[1,]",
                                                    "{,}",
                                                    R"({"a"})",
                                                    R"({"a":})"};
    return values;
}

const std::vector<std::string>& keyTexts() {
    static const std::vector<std::string> keys = {
        "coins",    "sound", "volume", "played",  "i8",          "u8",    "i16",   "u16",
        "u32",      "ticks", "u64",    "small",   "name",        "slots", "flags", "stars",
        "counters", "named", "best",   "unknown", "co\\u0069ns", "Coins", ""};
    return keys;
}

TEST(JsonStreamingRead, NumbersAtTypeEdgesMatchTheTree) {
    // Crossing the two lists puts the same number into fields of different range: 128 is too large
    // for i8 but fits u8, and under name or slots it has the wrong type altogether.
    for (const auto& key : keyTexts())
        for (const auto& number : numberTexts())
            expectSameRead("{\"" + key + "\":" + number + "}");
}

TEST(JsonStreamingRead, ValuesOfEveryTypeMatchTheTree) {
    // The same crossing with values, so that each field also meets types it cannot take.
    for (const auto& key : keyTexts())
        for (const auto& value : valueTexts())
            expectSameRead("{\"" + key + "\":" + value + "}");
}

TEST(JsonStreamingRead, DuplicateAndReorderedKeysMatchTheTree) {
    // The tree holds only the last value of a repeated key, so the streaming reader must not let
    // an earlier one show. In the fourth text the level 2 of the first "best" has to vanish,
    // although the second "best" sets no level.
    const char* texts[] = {
        R"({"coins":"x","coins":5})",
        R"({"coins":5,"coins":"x"})",
        R"({"name":5,"coins":"x","best":{"level":false}})",
        R"({"best":{"level":2},"best":{"kind":"cat"}})",
        R"({"stars":[4,5,6],"stars":[7]})",
        R"({"slots":[{"level":1}],"slots":"none"})",
        R"({"counters":{"a":1,"b":"x","a":"y","c":3}})",
        R"({"named":{"z":{"level":"a"},"y":{},"z":{"kind":5}}})",
        R"({"best":{"kind":1,"level":"2","kind":"ok"},"coins":1.5,"coins":2})",
    };
    for (const char* text : texts)
        expectSameRead(text);
}

// A random JSON value, biased to the record's own keys so that most members reach a field.
std::string randomValue(std::mt19937& random, int depth) {
    const auto pick = [&](const std::vector<std::string>& from) { return from[random() % from.size()]; };
    // Below depth 3 only the first three choices remain, none of which recurses, so the text stays
    // finite. The tests start at depth 1, which allows containers built here at three levels.
    const int choice = static_cast<int>(random() % (depth > 3 ? 3 : 6));
    switch (choice) {
        case 0:
            return pick(numberTexts());
        case 1:
            // The pool includes malformed texts, so one bad choice deep inside can make the whole
            // text invalid.
            return pick(valueTexts());
        case 2:
            return random() % 2 ? R"("s\t\u0041")" : "false";
        case 3:
        case 4: {
            std::string out = "[";
            const auto n = random() % 4;
            // A comma goes before each element except the first, and zero elements give an empty
            // array.
            for (std::size_t i = 0; i < n; ++i)
                out += (i ? "," : "") + randomValue(random, depth + 1);
            return out + "]";
        }
        default: {
            std::string out = "{";
            const auto n = random() % 4;
            // Keys may repeat or be unknown, which exercises the rule for duplicates at each
            // level.
            for (std::size_t i = 0; i < n; ++i)
                out += (i ? ",\"" : "\"") + pick(keyTexts()) + "\":" + randomValue(random, depth + 1);
            return out + "}";
        }
    }
}

TEST(JsonStreamingRead, Utf8EdgesMatchTheTree) {
    for (const std::string& text : utf8Edges()) {
        // First as a value, then as a key, since the two are decoded in different places of the
        // text. The fragments are joined as std::string, so a zero byte among the edge strings
        // does not shorten them.
        expectSameRead<Leaf>(R"({"kind":")" + text + R"("})");
        expectSameRead<Leaf>(R"({")" + text + R"(":1})");
        // A failed ASSERT in expectSameRead only leaves that function; this check stops the loop.
        if (HasFailure()) return;
    }
}

TEST(JsonStreamingRead, RandomTextsMatchTheTree) {
    std::mt19937 random(77);
    for (int round = 0; round < 3000; ++round) {
        std::string text = "{";
        // Zero to five members, so the empty object is tried as well.
        const auto members = random() % 6;
        for (std::size_t i = 0; i < members; ++i)
            text += (i ? ",\"" : "\"") + keyTexts()[random() % keyTexts().size()] +
                    "\":" + randomValue(random, 1);
        text += "}";
        expectSameRead(text);
        if (HasFailure()) return;
    }
}

// A real record's text, with escapes, UTF-8 and every kind of value in it.
std::string sampleText() {
    // The changed values need care in text form: a backslash, quotes, a line break, a four-byte
    // character, and the extreme 64-bit numbers.
    Target t;
    t.coins = -17;
    t.volume = 0.1f;
    t.name = "Zo\xC3\xAB \"q\" \\ \n \xF0\x9F\x98\x80";
    t.slots = {{5, "a"}, {6, "\t"}};
    t.flags = {false, true};
    t.counters = {{"x", 1}, {"y\"", 2}};
    t.u64 = std::numeric_limits<std::uint64_t>::max();
    t.ticks = std::numeric_limits<std::int64_t>::min();
    return Json::write(t);
}

TEST(JsonStreamingRead, MutatedTextsMatchTheTree) {
    const std::string original = sampleText();
    // Mostly characters with a meaning in JSON, with the first letters of true, false and null,
    // and some control and non-ASCII bytes. The suffix keeps the zero byte and what follows it.
    const std::string bytes = "{}[]\":,.-+eE0123456789 \\u\x00\x1f\x7f\x80\xff tfn"s;
    std::mt19937 random(5);
    for (int round = 0; round < 3000; ++round) {
        std::string text = original;
        // With one to three changes a text stays close to valid, so errors turn up deep inside it
        // and not just at its start.
        const auto changes = 1 + random() % 3;
        for (std::size_t i = 0; i < changes; ++i) {
            // At most three bytes are ever removed from a much longer text, so the size cannot
            // reach zero here.
            const auto at = random() % text.size();
            // Replaces, removes or inserts one byte.
            switch (random() % 3) {
                case 0:
                    text[at] = bytes[random() % bytes.size()];
                    break;
                case 1:
                    text.erase(at, 1);
                    break;
                default:
                    text.insert(at, 1, bytes[random() % bytes.size()]);
                    break;
            }
        }
        expectSameRead(text);
        if (HasFailure()) return;
    }
}

TEST(JsonStreamingRead, EveryTruncationLeavesTheRecordUntouched) {
    const std::string text = sampleText();
    Target reference;
    // Differs from both the default 5 and the -17 in the text, so a reset and a partial read would
    // each be seen.
    reference.coins = 123;
    const std::string before = Json::write(reference);
    // Stops before the full length. The last byte closes the outer object, so no shorter prefix is
    // complete.
    for (std::size_t length = 0; length < text.size(); ++length) {
        SCOPED_TRACE(length);
        Target t = reference;
        Json::ReadReport report;
        // Although the members come before the cut, none of them may be stored: the reader has to
        // be sure of the whole text before it changes the record.
        ASSERT_FALSE(Json::read(std::string_view(text).substr(0, length), t, &report));
        EXPECT_THAT(report.error, testing::Not(IsEmpty()));
        // A text that fails reports only the error, not members it would have skipped.
        EXPECT_THAT(report.skipped, IsEmpty());
        ASSERT_EQ(Json::write(t), before);
    }
    Target t = reference;
    Json::ReadReport report;
    ASSERT_TRUE(Json::read(text, t, &report));
    EXPECT_TRUE(report.clean());
    // Reading and writing again gives the same bytes, so nothing was lost on the way.
    EXPECT_EQ(Json::write(t), text);
}

TEST(JsonStreamingRead, RoundTripOfEveryFieldType) {
    for (std::size_t variant = 0; variant < edgeStrings().size(); ++variant) {
        const Everything e = edgeRecord(variant);
        Everything back;
        Json::ReadReport report;
        ASSERT_TRUE(Json::read(Json::write(e), back, &report)) << report.error;
        EXPECT_TRUE(report.clean());
        // Compares the texts and not the records: malformed bytes in the strings become U+FFFD in
        // the first write, so the record read back can differ from the original, though both write
        // the same text.
        EXPECT_EQ(Json::write(back), Json::write(e)) << variant;
    }
}

TEST(JsonStreamingRead, EscapesAndSurrogatePairsDecode) {
    const struct {
        const char* text;
        // A std::string and not a C string, because one expected name holds a zero byte.
        std::string name;
    } cases[] = {
        {R"({"name":"\"\\\/\b\f\n\r\t"})", "\"\\/\b\f\n\r\t"},
        {R"({"name":"\u0041\u00e9\u20AC\uFFFF"})", "A\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBF"},
        {R"({"name":"\ud83d\ude00 \uD800\uDC00 \uDBFF\uDFFF"})",
         "\xF0\x9F\x98\x80 \xF0\x90\x80\x80 \xF4\x8F\xBF\xBF"},
        {R"({"name":"a\u0000b"})", "a\0b"s},
        {"{\"name\":\"raw \xC3\xA9 \xF0\x9F\x98\x80 \x7F\"}", "raw \xC3\xA9 \xF0\x9F\x98\x80 \x7F"},
        {R"({"na\u006De":"by an escaped key"})", "by an escaped key"},
    };
    // A surrogate pair is 10000 hex plus 400 hex times the offset of the first half from D800,
    // plus the offset of the second from DC00. For d83d and de00 that is 10000 + F400 + 200 =
    // 1F600, in UTF-8 F0 9F 98 80.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Target t;
        Json::ReadReport report;
        ASSERT_TRUE(Json::read(c.text, t, &report)) << report.error;
        EXPECT_TRUE(report.clean());
        EXPECT_EQ(t.name, c.name);
    }
}

TEST(JsonStreamingRead, BadEscapesAndBytesRefuseTheText) {
    // Covers surrogate halves without a partner, short or non-hex digits, an unknown escape, an
    // unclosed string, raw control characters and malformed UTF-8. Reading is strict where writing
    // repairs: bad bytes are replaced on output but refuse the text on input, even in a key.
    const char* texts[] = {
        R"({"name":"\ud83d"})",     R"({"name":"\ud83d\u0041"})",
        R"({"name":"\ude00"})",     R"({"name":"\ud83dx"})",
        R"({"name":"\u12"})",       R"({"name":"\u12g4"})",
        R"({"name":"\x"})",         R"({"name":"\)",
        "{\"name\":\"tab\there\"}", "{\"name\":\"unit \x1f separator\"}",
        "{\"name\":\"\xC3\"}",      "{\"name\":\"\xED\xA0\x80\"}",
        "{\"name\":\"\xC0\x80\"}",  "{\"name\":\"\xF4\x90\x80\x80\"}",
        "{\"name\":\"\x80\"}",      "{\"na\xFFme\":1}",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        Target t;
        // Set to something other than the default, so that a record reset on failure would also be
        // caught.
        t.coins = 99;
        Json::ReadReport report;
        EXPECT_FALSE(Json::read(text, t, &report));
        EXPECT_THAT(report.error, testing::Not(IsEmpty()));
        EXPECT_EQ(t.coins, 99);
        EXPECT_EQ(t.name, "player");
        expectSameRead(text);
    }
}

TEST(JsonStreamingRead, NestedUnknownValuesAreSkippedUnread) {
    Target t;
    Json::ReadReport report;
    // The "coins" inside "old" has the wrong type but belongs to an unknown member, so it is
    // neither stored nor reported. The same goes for "level" inside "gone", while the real level
    // after it is still read.
    ASSERT_TRUE(Json::read(R"({"old":{"a":[{"b":[1,"x",{"c":null}]},[[[]]]],"coins":"no"},"coins":3,)"
                           R"("best":{"gone":[{"level":"x"}],"level":4}})",
                           t, &report));
    EXPECT_TRUE(report.clean());
    EXPECT_EQ(t.coins, 3);
    EXPECT_EQ(t.best.level, 4);
}

TEST(JsonStreamingRead, TheLastOfRepeatedKeysWins) {
    Target t;
    Json::ReadReport report;
    ASSERT_TRUE(Json::read(R"({"coins":"x","name":"a","coins":8,"counters":{"a":1,"a":2}})", t, &report));
    // The first "coins" is a string, but a later value replaces it, so only the last occurrence
    // may be judged and reported.
    EXPECT_TRUE(report.clean());
    EXPECT_EQ(t.coins, 8);
    EXPECT_EQ(t.counters, (std::map<std::string, int>{{"a", 2}}));
}

TEST(JsonStreamingRead, SkipsAreReportedInDeclaredOrder) {
    Target t;
    Json::ReadReport report;
    ASSERT_TRUE(Json::read(R"({"best":{"kind":1,"level":"2"},"name":5,"coins":"x"})", t, &report));
    // The text names best, name and coins; the report follows the field lists instead: coins,
    // name, then level before kind inside best. Nested members carry the path to them.
    EXPECT_THAT(
        report.skipped,
        ElementsAre("coins: expected integer, got string", "name: expected string, got number",
                    "best.level: expected integer, got string", "best.kind: expected string, got number"));
}

// A `fields` list that depends on what it has read so far.
struct Versioned {
    int version = 1;
    int extra = 0;

    template <class V>
    void fields(V& v) {
        v("version", version);
        // The list grows once version has been read as 2 or more, so extra is a known member for
        // some texts and an unknown one for others.
        if (version >= 2) v("extra", extra);
    }
};

struct Holder {
    // The same record stands alone, in a vector and in a fixed array, since each of these reads
    // its elements by its own path.
    Versioned one;
    std::vector<Versioned> many;
    std::array<Versioned, 2> two{};

    template <class V>
    void fields(V& v) {
        v("one", one);
        v("many", many);
        v("two", two);
    }
};

TEST(JsonStreamingRead, FieldListsThatDependOnReadValuesMatchTheTree) {
    // In "one" the value of extra comes before the version that makes it a field, so the reader
    // has to find it again after version is known. many[0] has no version and keeps 1, so its
    // extra is ignored.
    const char* text =
        R"({"one":{"extra":5,"version":2},"many":[{"extra":1},{"version":2,"extra":"x"},)"
        R"({"version":3,"extra":7,"extra":8},{"version":1,"extra":9}],"two":[{"version":2,"extra":4}]})";
    expectSameRead<Holder>(text);
    // Checked directly as well, because a record of version 1 does not write its extra: a wrongly
    // stored value would be missing from both texts compared above.
    Holder h;
    ASSERT_TRUE(Json::read(text, h));
    EXPECT_EQ(h.one.extra, 5);
    ASSERT_EQ(h.many.size(), 4u);
    EXPECT_EQ(h.many[0].extra, 0);
    // Two extras are given, 7 and then 8, and the last wins.
    EXPECT_EQ(h.many[2].extra, 8);
    // The version is given as 1, so the 9 beside it belongs to no field.
    EXPECT_EQ(h.many[3].extra, 0);
    EXPECT_EQ(h.two[0].extra, 4);
}

TEST(JsonStreamingRead, ByteOrderMarkAndZeroByteEndAsBefore) {
    // A complete byte order mark is accepted, but only as the very first bytes. A zero byte ends
    // the text: what follows a finished object is not parsed, while an object still open at that
    // point is incomplete.
    const struct {
        std::string text;
        bool ok;
    } cases[] = {
        {"\xEF\xBB\xBF{\"coins\":3}", true},
        {"\xEF\xBB{\"coins\":3}", false},
        {" \xEF\xBB\xBF{\"coins\":3}", false},
        {"{\"coins\":3}\0 trailing bytes"s, true},
        {"{\"coins\":3} \0"s, true},
        {"{\"coins\":3\0}"s, false},
        {"\0{\"coins\":3}"s, false},
        // The depth limit still covers the bytes after a zero byte.
        {"{}\0"s + std::string(65, '['), false},
        {"{}\0"s + std::string(64, '['), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        Target t;
        EXPECT_EQ(Json::read(c.text, t), c.ok);
        EXPECT_EQ(Json::isValid(c.text), c.ok);
        expectSameRead(c.text);
    }
}

TEST(JsonStreamingRead, DepthLimitCountsEveryContainer) {
    // The names count the outer object too: 63 arrays inside it make 64 levels, the deepest
    // allowed, and 64 arrays make 65.
    const std::string at64 = std::string(63, '[') + std::string(63, ']');
    const std::string at65 = std::string(64, '[') + std::string(64, ']');
    Target t;
    Json::ReadReport report;
    EXPECT_TRUE(Json::read(R"({"x":)" + at64 + "}", t, &report));
    EXPECT_FALSE(Json::read(R"({"x":)" + at65 + "}", t, &report));
    EXPECT_EQ(report.error, "nested deeper than 64 levels");
    // The arrays are never closed, yet the error is about depth: the limit is reported ahead of
    // the missing brackets. The great length would exhaust the stack of a reader that recursed
    // without a limit.
    EXPECT_FALSE(Json::read(R"({"x":)" + std::string(200000, '[') + "}", t, &report));
    EXPECT_EQ(report.error, "nested deeper than 64 levels");
}

TEST(JsonStreamingRead, NotAnObjectIsNamed) {
    // These texts are valid JSON, so the error must name the type found and not speak of syntax.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[1]", "not a JSON object but array"},    {R"("x")", "not a JSON object but string"},
        {"1.5", "not a JSON object but number"},   {"null", "not a JSON object but null"},
        {"true", "not a JSON object but boolean"},
    };
    for (const auto& c : cases) {
        Target t;
        Json::ReadReport report;
        EXPECT_FALSE(Json::read(c.text, t, &report));
        EXPECT_EQ(report.error, c.error);
    }
}

}  // namespace
}  // namespace Engine
