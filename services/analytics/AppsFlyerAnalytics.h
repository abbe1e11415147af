#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/sdk/AnalyticsSdk.h"

// The game's wrapper of the install-attribution SDK, and its conversion listener.
class AppsFlyerAnalytics {
public:
    static constexpr const char* SERVICE = "attribution";

    explicit AppsFlyerAnalytics(std::shared_ptr<Engine::AnalyticsSdk> sdk);

    // Starts the SDK with the developer key (the settings entry "sdk.attribution.devKey").
    void Init(const std::string& devKey);
    // A named event with string values.
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) const;
    void SendAdWatchedEvent(const std::string& adPlatform, const std::string& adType) const;
    void TestAppsflyer() const {}

    // The SDK's conversion listener.
    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

private:
    std::shared_ptr<Engine::AnalyticsSdk> sdk_;
};
