#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsSdk.h"

// The game's wrapper of the mobile analytics back-end. Its event calls take any thread (the backend
// client logs from its HTTP thread); the deep-link notice comes on the main thread.
class FirebaseAnalytics {
public:
    static constexpr const char* SERVICE = "backend";
    // The back-end's standard level-up event and its level parameter.
    static constexpr const char* EVENT_LEVEL_UP = "level_up";
    static constexpr const char* PARAMETER_LEVEL = "level";

    explicit FirebaseAnalytics(std::shared_ptr<Engine::AnalyticsSdk> sdk);

    std::atomic<bool> isDynamicLinkReceived = false;

    // Checks the back-end's dependencies; the local back-end has all of them, so deep links are taken.
    void Init();
    void LogEvent(const std::string& name,
                  const std::vector<Engine::AnalyticsParameter>& parameters = {}) const;
    void LogLevelUp(int lvl, double timePlayed) const;
    // A received deep link: "share_link_received", then the campaign events of the link while no game
    // start has been counted yet (`launchedTimes` 0 or less).
    void OnDynamicLink(const std::string& link, int launchedTimes);

private:
    std::shared_ptr<Engine::AnalyticsSdk> sdk_;
};
