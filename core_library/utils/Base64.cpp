/*
 * Wraps OpenSSL's block coder: it sizes the buffers, trims surrounding white space before decoding
 * and cuts the bytes that stem from padding.
 */
#include "core_library/utils/Base64.h"

#include <openssl/evp.h>

#include <vector>

namespace com::tamblix::utils {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string Base64::encode(std::string_view bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero the
    // encoder writes: 4 bytes need 4 * 2 + 1 = 9. The returned count leaves that zero out.
    std::vector<unsigned char> out(4 * ((bytes.size() + 2) / 3) + 1);
    const int written = EVP_EncodeBlock(out.data(), bytesOf(bytes), static_cast<int>(bytes.size()));
    return {reinterpret_cast<const char*>(out.data()), static_cast<std::size_t>(written)};
}

std::optional<std::string> Base64::decode(std::string_view text) {
    text = trimmed(text);
    if (text.size() % 4 != 0) return std::nullopt;
    // Empty or blank text is a valid encoding of no bytes, not a failure.
    if (text.empty()) return std::string();
    std::vector<unsigned char> out(3 * text.size() / 4);
    const int written = EVP_DecodeBlock(out.data(), bytesOf(text), static_cast<int>(text.size()));
    if (written < 0) return std::nullopt;
    // The block decoder counts the padding as zero bytes.
    std::size_t length = static_cast<std::size_t>(written);
    // "QQ==" decodes to 3 bytes; its two padding signs bring the length down to 1.
    for (std::size_t i = text.size(); i > 0 && text[i - 1] == '=' && length > 0; --i)
        --length;
    return std::string(reinterpret_cast<const char*>(out.data()), length);
}

}  // namespace com::tamblix::utils
