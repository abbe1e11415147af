#include "services/analytics/AnalyticsManager.h"

AnalyticsManager* AnalyticsManager::instance_ = nullptr;

void AnalyticsManager::Log::LevelReached(int /*lvl*/, float /*timePlayed*/) {}

void AnalyticsManager::Log::WorldReached(int /*worldNum*/, float /*timePlayed*/) {}

AnalyticsManager* AnalyticsManager::instance() {
    return instance_;
}

void AnalyticsManager::Awake() {
    if (!instance_) instance_ = this;
}

void AnalyticsManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

void AnalyticsManager::LogEvent(const std::string& /*name*/, const std::string& /*parameterName*/,
                                const std::string& /*parameterValue*/) {}
