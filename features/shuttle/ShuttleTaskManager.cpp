#include "features/shuttle/ShuttleTaskManager.h"

#include <array>
#include <memory>

#include "game/framework/GrandManager.h"
#include "game/framework/Mail.h"
#include "game/framework/Publisher.h"

using Vellicor::Observer::MailEnum;

namespace {

constexpr std::array kSubscriptions = {
    MailEnum::CHANGE_COINS,   MailEnum::CLICK_CREATURE,    MailEnum::COMBO_CREATURE, MailEnum::BUY_CREATURE,
    MailEnum::MERGE_CREATURE, MailEnum::UPGRADES_CREATURE, MailEnum::GC_START,
};

}  // namespace

ShuttleTaskManager::ShuttleTaskManager() {
    // The locator owns this manager for the whole process, so the bus holds it without owning it.
    const std::shared_ptr<Vellicor::Observer::ISubcriber> self(std::shared_ptr<void>(), this);
    for (const MailEnum mail : kSubscriptions)
        Vellicor::Managers::GrandManager::Publisher().addSub(mail, self);
}

void ShuttleTaskManager::sendMail(const Vellicor::Observer::Mail& /*inMail*/) {}
