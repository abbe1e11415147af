#pragma once

#include <map>
#include <string>

#include "game/framework/ISubcriber.h"
#include "platform/core/Component.h"
#include "services/ads/AdMobType.h"

// A second ad network's rewarded videos, switched off: its tables name the ad units, and loading and
// showing do nothing.
class AdMobManager final : public Engine::Component, public Vellicor::Observer::ISubcriber {
public:
    std::map<AdMobType, std::string> admobGroupes;
    std::map<AdMobType, std::string> adMobUnits;
    int adCurrentIndex = 0;

    AdMobManager();

    void CreateAllAndLoadReward();
    void AfterLoadedLoadReward();
    void RequestAndLoadRewardedAd(AdMobType /*type*/) {}
    void ShowRewardedAd() {}
    // The key of adMobUnits at adCurrentIndex in key order, or none when the index is outside.
    AdMobType getCurrentAdMobType() const;
    void resetIndex() { adCurrentIndex = 0; }
    void incIndex() { ++adCurrentIndex; }

    // Reacts only to ADMOB_HandleUserEarnedReward, which nothing sends.
    void sendMail(const Vellicor::Observer::Mail& inMail) override;
    void OnDestroy() override;
};
