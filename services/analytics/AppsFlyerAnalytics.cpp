/*
 * Sends attribution events through the shared analytics SDK, filed under SERVICE, and logs what
 * the conversion callbacks report. SendAdWatchedEvent only builds a name and one value for
 * SendEvent, which does the sending.
 */
#include "services/analytics/AppsFlyerAnalytics.h"

#include <utility>
#include <vector>

#include "platform/log/Log.h"

AppsFlyerAnalytics::AppsFlyerAnalytics(std::shared_ptr<Engine::AnalyticsSdk> sdk) : sdk_(std::move(sdk)) {}

void AppsFlyerAnalytics::Init(const std::string& devKey) {
    if (devKey.empty()) Engine::Log::info("Attribution: no developer key set; events stay on this device");
}

void AppsFlyerAnalytics::SendEvent(const std::string& name,
                                   const std::map<std::string, std::string>& values) const {
    // Without an SDK the event is silently dropped.
    if (!sdk_) return;
    std::vector<Engine::AnalyticsParameter> parameters;
    // A std::map is walked in key order, so parameters go out sorted by key, not in the order the
    // caller wrote them.
    for (const auto& [key, value] : values)
        parameters.push_back({key, value});
    sdk_->logEvent(SERVICE, name, parameters);
}

// The platform becomes part of the name: "ironsource" gives "ad_watched_ironsource".
void AppsFlyerAnalytics::SendAdWatchedEvent(const std::string& adPlatform, const std::string& adType) const {
    SendEvent("ad_watched_" + adPlatform, {{"ad_type", adType}});
}

void AppsFlyerAnalytics::onConversionDataSuccess(const std::string& conversionData) {
    Engine::Log::info("didReceiveConversionData {}", conversionData);
}

void AppsFlyerAnalytics::onConversionDataFail(const std::string& error) {
    Engine::Log::info("didReceiveConversionDataWithError {}", error);
}

void AppsFlyerAnalytics::onAppOpenAttribution(const std::string& attributionData) {
    Engine::Log::info("onAppOpenAttribution {}", attributionData);
}

void AppsFlyerAnalytics::onAppOpenAttributionFailure(const std::string& error) {
    Engine::Log::info("onAppOpenAttributionFailure {}", error);
}
