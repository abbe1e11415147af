/*
 * Forwards event names to the static AnalyticsManager::LogEvent, so it needs no hub pointer.
 */
#include "services/analytics/BackendAnalyticsEvents.h"

#include "services/analytics/AnalyticsManager.h"

void BackendAnalyticsEvents::LogEvent(const std::string& name) {
    AnalyticsManager::LogEvent(name);
}
