#pragma once

namespace Vellicor::Observer {

struct Mail;

// Anything the bus can deliver a mail to.
class ISubcriber {
public:
    virtual ~ISubcriber() = default;
    virtual void sendMail(const Mail& inMail) = 0;
};

}  // namespace Vellicor::Observer
