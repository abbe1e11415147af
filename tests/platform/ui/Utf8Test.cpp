/*
 * Checks that Utf8 counts, cuts and splits by character, on well-formed text and on broken byte
 * sequences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Utf8.h"

namespace {

using Engine::Utf8;

TEST(Utf8Test, CountsAndCutsByCharacter) {
    const std::string text = "aé日😀";  // 1, 2, 3 and 4 bytes
    EXPECT_EQ(Utf8::length(text), 4u);
    // The first two characters take 1 + 2 bytes, so the third starts at byte 3.
    EXPECT_EQ(Utf8::byteOffset(text, 2), 3u);
    EXPECT_EQ(Utf8::byteOffset(text, 9), text.size());
    EXPECT_EQ(Utf8::truncate(text, 3), "aé日");
    EXPECT_EQ(Utf8::characters(text), (std::vector<std::string>{"a", "é", "日", "😀"}));
}

TEST(Utf8Test, MalformedBytesNeverRunPastTheEnd) {
    const std::string cut = std::string("ab") + "\xE6\x97";  // a three-byte character cut short
    // The two leftover bytes count together as one character after a and b.
    EXPECT_EQ(Utf8::length(cut), 3u);
    EXPECT_EQ(Utf8::truncate(cut, 2), "ab");
    const std::string stray(6, '\x80');  // continuation bytes only
    EXPECT_EQ(Utf8::length(stray), 2u);
    EXPECT_EQ(Utf8::byteOffset(stray, 5), stray.size());
}

}  // namespace
