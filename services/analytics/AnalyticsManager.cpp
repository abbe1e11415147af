#include "services/analytics/AnalyticsManager.h"

#include "game/framework/GM.h"
#include "game/framework/MailData.h"
#include "game/framework/MailEnum.h"
#include "platform/log/Log.h"

AnalyticsManager* AnalyticsManager::instance_ = nullptr;

void AnalyticsManager::Log::LevelReached(int /*lvl*/, float /*timePlayed*/) {}

void AnalyticsManager::Log::WorldReached(int /*worldNum*/, float /*timePlayed*/) {}

void AnalyticsManager::Log::WorldReset(int resets, int goldDNACollected, int goldDNAActive) {
    Engine::Log::info("analytics world_reset world_resets={} gold_dna={} gold_dna_active={}", resets,
                      goldDNACollected, goldDNAActive);
}

void AnalyticsManager::Log::Payment(const std::string& transactionID, const std::string& bundle_id,
                                    float price, const std::string& bundle_name,
                                    const std::string& currencyISOCode) {
    Engine::Log::info("analytics purchase_successful bundle_id={} bundle_name={}", bundle_id, bundle_name);
    using Vellicor::Observer::MailMap;
    Vellicor::Managers::GM::sendMail(Vellicor::Observer::MailEnum::PURCHASE,
                                     MailMap{{"product_id", bundle_id},
                                             {"price", price},
                                             {"transactionID", transactionID},
                                             {"currencyISOCode", currencyISOCode}});
}

AnalyticsManager* AnalyticsManager::instance() {
    return instance_;
}

void AnalyticsManager::Awake() {
    if (!instance_) instance_ = this;
}

void AnalyticsManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void AnalyticsManager::LogEvent(const std::string& name) {
    Engine::Log::info("analytics {}", name);
}

void AnalyticsManager::LogEvent(const std::string& name, int value) {
    Engine::Log::info("analytics {} {}", name, value);
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                const std::string& parameterValue) {
    Engine::Log::info("analytics {} {}={}", name, parameterName, parameterValue);
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                int parameterValue) {
    Engine::Log::info("analytics {} {}={}", name, parameterName, parameterValue);
}
