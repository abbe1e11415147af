/*
 * Passes mail to the publisher that GrandManager owns, for delivery at once or for the main
 * thread's queue. Both paths fetch it through GrandManager, so a first send builds the container
 * if none exists yet.
 */
#include "game/framework/GM.h"

#include "game/framework/GrandManager.h"
#include "game/framework/Publisher.h"

namespace Vellicor::Managers {

void GM::sendMail(Observer::MailEnum inMailName, Observer::MailData inData, Observer::MailData inTarget) {
    GrandManager::Publisher().sendMail(inMailName, std::move(inData), std::move(inTarget));
}

void GM::sendMailMainThread(Observer::MailEnum inMailName, Observer::MailData inData,
                            Observer::MailData inTarget) {
    Observer::MailData target = inTarget.isSubscriber() ? std::move(inTarget) : Observer::MailData();
    GrandManager::Publisher().sendToMainThreadMail(inMailName, std::move(inData), std::move(target));
}

}  // namespace Vellicor::Managers
