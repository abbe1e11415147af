#pragma once

#include <string>

namespace com::tamblix::backend {

// A request record: the text its token signs, and what a GET appends to the method's path.
class IRequest {
public:
    virtual ~IRequest() = default;
    virtual std::string ToString() const = 0;
    virtual std::string ToParametrs() const = 0;
};

}  // namespace com::tamblix::backend
