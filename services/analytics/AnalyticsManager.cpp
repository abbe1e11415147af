#include "services/analytics/AnalyticsManager.h"

#include "platform/log/Log.h"

AnalyticsManager* AnalyticsManager::instance_ = nullptr;

void AnalyticsManager::Log::LevelReached(int /*lvl*/, float /*timePlayed*/) {}

void AnalyticsManager::Log::WorldReached(int /*worldNum*/, float /*timePlayed*/) {}

void AnalyticsManager::Log::WorldReset(int resets, int goldDNACollected, int goldDNAActive) {
    Engine::Log::info("analytics world_reset world_resets={} gold_dna={} gold_dna_active={}", resets,
                      goldDNACollected, goldDNAActive);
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
