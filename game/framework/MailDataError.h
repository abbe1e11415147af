#pragma once

#include <exception>
#include <string>

namespace Vellicor::Observer {

// A mail's data or target read as a type it does not hold.
class MailDataError : public std::exception {
public:
    explicit MailDataError(std::string inMessage) : message_(std::move(inMessage)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

}  // namespace Vellicor::Observer
