/*
 * Builds a placeholder mail: CHANGE_COINS with neither data nor target.
 */
#include "game/framework/Mail.h"

namespace Vellicor::Observer {

Mail Mail::GetNull() {
    return Mail{MailEnum::CHANGE_COINS, MailData(), MailData()};
}

}  // namespace Vellicor::Observer
