/*
 * Hashes the bytes with OpenSSL's digest call and spells the result in hexadecimal; a failed
 * digest gives an empty string.
 */
#include "core_library/utils/MD5.h"

#include <openssl/evp.h>

#include <array>

namespace com::tamblix::utils {

std::string MD5::Md5Sum(std::string_view text) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) return {};
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first and zeros are kept, so byte 0x0A becomes "0a".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 0x0F];
    }
    return out;
}

}  // namespace com::tamblix::utils
