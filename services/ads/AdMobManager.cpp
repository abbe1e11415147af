/*
 * Holds the unit tables of a disabled ad network and one live path, the mail handler. A mail with
 * an earned reward would pass through sendMail to AdManager::HandleReward, the same entry the
 * cross-promotion wrapper uses. The constructor fills both tables, and adCurrentIndex walks the
 * second.
 */
#include "services/ads/AdMobManager.h"

#include <iterator>

#include "game/framework/GrandManager.h"
#include "game/framework/Mail.h"
#include "game/framework/Publisher.h"
#include "services/ads/AdManager.h"

using Vellicor::Observer::MailEnum;

namespace {

// The network is off; its units are named only so the tables are complete.
std::map<AdMobType, std::string> unitsFor(std::initializer_list<AdMobType> inTypes) {
    std::map<AdMobType, std::string> units;
    for (AdMobType type : inTypes)
        units[type] = "local-disabled-" + std::string(toString(type));
    return units;
}

}  // namespace

AdMobManager::AdMobManager()
    : admobGroupes(unitsFor({AdMobType::none, AdMobType::Gems, AdMobType::Creatures, AdMobType::Coins,
                             AdMobType::PigX2, AdMobType::IncomeX2, AdMobType::WarpAD, AdMobType::Merger,
                             AdMobType::DailyRestore})),
      adMobUnits(unitsFor({AdMobType::Vkr_reward_high, AdMobType::Vkr_reward_medium,
                           AdMobType::Vkr_reward_low, AdMobType::Vkr_reward_manual})) {}

void AdMobManager::CreateAllAndLoadReward() {
    for ([[maybe_unused]] const auto& unit : admobGroupes) {
    }
}

void AdMobManager::AfterLoadedLoadReward() {
    for ([[maybe_unused]] const auto& unit : adMobUnits) {
    }
}

AdMobType AdMobManager::getCurrentAdMobType() const {
    // incIndex has no upper bound, so the range is checked here. The map is ordered by enum value:
    // index 1 gives Vkr_reward_medium, and index 4, one past the last entry, gives none.
    if (adCurrentIndex < 0 || adCurrentIndex >= static_cast<int>(adMobUnits.size())) return AdMobType::none;
    return std::next(adMobUnits.begin(), adCurrentIndex)->first;
}

void AdMobManager::sendMail(const Vellicor::Observer::Mail& inMail) {
    if (inMail.name != MailEnum::ADMOB_HandleUserEarnedReward) return;
    // One mail ends the subscription, even if its payload then turns out to have the wrong type.
    Vellicor::Managers::GrandManager::Publisher().removeSub(MailEnum::ADMOB_HandleUserEarnedReward, this);
    if (!inMail.data.is<AdMobType>()) return;
    if (AdManager* front = AdManager::instance) front->HandleReward(inMail.data.as<AdMobType>());
}

void AdMobManager::OnDestroy() {
    // The publisher was given this object's address, so the subscription must not outlive the
    // component.
    Vellicor::Managers::GrandManager::Publisher().removeSub(MailEnum::ADMOB_HandleUserEarnedReward, this);
}
