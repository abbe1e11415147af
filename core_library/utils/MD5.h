#pragma once

#include <string>
#include <string_view>

namespace com::tamblix::utils {

class MD5 {
public:
    // 32 lower-case hexadecimal digits of the MD5 digest of the text's bytes (UTF-8 as it is stored).
    static std::string Md5Sum(std::string_view text);
};

}  // namespace com::tamblix::utils
