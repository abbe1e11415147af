/*
 * Holds one error of a reply; ResponseDto::read collects these from the errorDto array.
 */
#pragma once

#include <string>

namespace com::tamblix::common::models {

struct ErrorDto {
    std::string message;
    std::string code;

    template <class V>
    void fields(V& v) {
        v("message", message);
        v("code", code);
    }
};

}  // namespace com::tamblix::common::models
