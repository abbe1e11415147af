/*
 * Pins down the text forms of three encoders, MD5 digests, Base64 and the stored user id, against
 * fixed expected strings. The id format builds on Base64, so its cases also cover what happens
 * when the decoded bytes are too few or too many.
 */
#include <gmock/gmock.h>

#include "core_library/backend/UserIdFile.h"
#include "core_library/utils/Base64.h"
#include "core_library/utils/MD5.h"

namespace com::tamblix {
namespace {

using backend::UserIdFile;
using utils::Base64;
using utils::MD5;

// Reference digests computed with an independent MD5 tool.
TEST(MD5, Md5SumIsTheLowerCaseHexDigestOfTheUtf8Bytes) {
    const struct {
        std::string_view text;
        std::string_view digest;
    } cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"363", "00411460f7c92d2124a67ea0f4cb5f85"},       // leading bytes below 16 keep their "0"
        {"\xC3\xA9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},  // "é" as UTF-8
    };
    for (const auto& c : cases)
        EXPECT_EQ(MD5::Md5Sum(c.text), c.digest) << c.text;
}

TEST(Base64, RoundTripsAndRefusesWhatIsNotBase64) {
    // Lengths 0 to 4 cover each padding case. The explicit length 4 keeps the embedded zero byte,
    // which would otherwise end the string at once.
    for (const std::string& bytes : {std::string(), std::string("f"), std::string("fo"), std::string("foo"),
                                     std::string("\0\xff\x10 ", 4)}) {
        const auto decoded = Base64::decode(Base64::encode(bytes));
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, bytes);
    }
    EXPECT_EQ(Base64::encode("foob"), "Zm9vYg==");
    EXPECT_EQ(Base64::decode(" Zm9vYg==\n"), "foob");
    // Seven characters do not make whole groups of four, so missing padding is refused, while the
    // whitespace around the text above is accepted.
    EXPECT_FALSE(Base64::decode("Zm9vYg="));
    EXPECT_FALSE(Base64::decode("Zm9*Yg=="));
}

TEST(UserIdFileFormat, IsTheBase64OfTheEightLittleEndianBytes) {
    const struct {
        std::int64_t id;
        std::string_view text;
    } cases[] = {
        {5, "BQAAAAAAAAA="},
        {0x0102030405060708, "CAcGBQQDAgE="},
        {-1, "//////////8="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UserIdFile::encode(c.id), c.text);
        EXPECT_EQ(UserIdFile::decode(std::string(c.text)), c.id);
    }
    // These twelve characters decode to nine bytes, and the ninth is ignored.
    EXPECT_EQ(UserIdFile::decode("CAcGBQQDAgEJ"), 0x0102030405060708) << "only the first 8 bytes count";
    EXPECT_FALSE(UserIdFile::decode("BQAA")) << "fewer than 8 bytes";
    EXPECT_FALSE(UserIdFile::decode("not base64!"));
}

}  // namespace
}  // namespace com::tamblix
