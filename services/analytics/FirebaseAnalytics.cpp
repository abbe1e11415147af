/*
 * Sends game events to the analytics SDK under one service name. LogLevelUp and OnDynamicLink both
 * go through LogEvent, so with a null SDK their events are dropped quietly, while Init logs the
 * missing service as an error. Campaign links are recognised through a small table of link
 * fragments.
 */
#include "services/analytics/FirebaseAnalytics.h"

#include <array>
#include <utility>

#include "platform/log/Log.h"

namespace {

struct Campaign {
    const char* fragment;
    const char* event;
};
constexpr std::array<Campaign, 6> kCampaigns{{{"vkr_sibm", "vkr_sibmama"},
                                              {"vkr_apptime", "vkr_apptime"},
                                              {"top_androids", "vkr_top_androids"},
                                              {"trashbox", "vkr_trashbox"},
                                              {"namobilu", "vkr_namobilu"},
                                              {"vkr_vk", "vkr_vk"}}};

}  // namespace

FirebaseAnalytics::FirebaseAnalytics(std::shared_ptr<Engine::AnalyticsSdk> sdk) : sdk_(std::move(sdk)) {}

void FirebaseAnalytics::Init() {
    if (!sdk_) Engine::Log::error("Could not resolve all analytics dependencies: no analytics service");
}

void FirebaseAnalytics::LogEvent(const std::string& name,
                                 const std::vector<Engine::AnalyticsParameter>& parameters) const {
    if (sdk_) sdk_->logEvent(SERVICE, name, parameters);
}

void FirebaseAnalytics::LogLevelUp(int lvl, double timePlayed) const {
    LogEvent(EVENT_LEVEL_UP,
             {{"time_played", timePlayed}, {PARAMETER_LEVEL, static_cast<std::int64_t>(lvl)}});
}

void FirebaseAnalytics::OnDynamicLink(const std::string& link, int launchedTimes) {
    Engine::Log::info("Received dynamic link {}", link);
    isDynamicLinkReceived = true;
    LogEvent("share_link_received");
    if (launchedTimes > 0) return;
    // The loop has no break, so a link holding two fragments logs two campaign events. With
    // launchedTimes 0, a link containing "trashbox" logs share_link_received and then
    // vkr_trashbox; with 1, only the first.
    for (const Campaign& campaign : kCampaigns)
        if (link.find(campaign.fragment) != std::string::npos) LogEvent(campaign.event);
}
