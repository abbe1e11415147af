#pragma once

#include "game/framework/MailData.h"
#include "game/framework/MailEnum.h"

namespace Vellicor::Observer {

// One message of the bus; what target and data carry depends on the name.
struct Mail {
    MailEnum name = MailEnum::CHANGE_COINS;
    MailData target;
    MailData data;

    static Mail GetNull();
};

}  // namespace Vellicor::Observer
