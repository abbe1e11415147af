#pragma once

#include "game/framework/MailData.h"
#include "game/framework/MailEnum.h"

namespace Vellicor::Managers {

// The senders' short way to the bus.
class GM {
public:
    // Delivers at once (and queues the once-per-frame copy).
    static void sendMail(Observer::MailEnum inMailName, Observer::MailData inData = {},
                         Observer::MailData inTarget = {});
    // Queues for the main thread's next drain; a target that is not a subscriber is dropped. Any thread.
    static void sendMailMainThread(Observer::MailEnum inMailName, Observer::MailData inData = {},
                                   Observer::MailData inTarget = {});
};

}  // namespace Vellicor::Managers
