/*
 * Checks percent-encoding of a URL component, byte by byte and with upper-case hex digits.
 */
#include "platform/net/Url.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Url, EncodeComponentKeepsOnlyUnreservedCharacters) {
    // The explicit length keeps the NUL byte, where a plain literal would end.
    const struct {
        std::string_view text;
        std::string_view encoded;
    } cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b&c=d/e?f#g+h%", "a%20b%26c%3Dd%2Fe%3Ff%23g%2Bh%25"},
        {"\xC3\xA9", "%C3%A9"},
        {std::string_view("\0\x7f", 2), "%00%7F"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Url::encodeComponent(c.text), c.encoded) << c.text;
}

}  // namespace
}  // namespace Engine
