#pragma once

#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/CrossPromoSdk.h"
#include "platform/sdk/NotificationsSdk.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "platform/sdk/StoreSdk.h"

namespace Engine {

class LocalAds;
class LocalCrossPromo;
class LocalNotifications;
class LocalPublisherSdk;
class LocalSocial;
class LocalStore;

// The outside SDKs of the running engine, on a kept object "SDK": each port with the stand-in that
// serves it on a desktop, set up from the settings, unless something else was put in. The stand-ins'
// answers come on a later frame through the engine's deferred work, bound to the host: they die with
// it. It lives and dies with the engine's objects, so every engine has its own.
class SdkHost final : public Component {
public:
    static constexpr const char* OBJECT_NAME = "SDK";

    // The host of the running engine, made when there is none.
    static SdkHost& ensure();

    PublisherSdk& publisher();
    void setPublisher(std::unique_ptr<PublisherSdk> publisher);
    // The stand-in, or null once another publisher SDK was put in.
    LocalPublisherSdk* localPublisher();

    StoreSdk& store();
    void setStore(std::unique_ptr<StoreSdk> store);
    // The stand-in, or null once another store was put in.
    LocalStore* localStore();

    // Shared: the backend client logs from its HTTP thread and keeps the sink while it does.
    std::shared_ptr<AnalyticsSdk> analytics();
    void setAnalytics(std::shared_ptr<AnalyticsSdk> analytics);

    NotificationsSdk& notifications();
    void setNotifications(std::unique_ptr<NotificationsSdk> notifications);
    // The stand-in, or null once another notification service was put in.
    LocalNotifications* localNotifications();

    SocialSdk& social();
    void setSocial(std::unique_ptr<SocialSdk> social);
    // The stand-in, or null once another social SDK was put in.
    LocalSocial* localSocial();

    AdsSdk& ads();
    void setAds(std::unique_ptr<AdsSdk> ads);
    // The stand-in, or null once another ad mediation was put in.
    LocalAds* localAds();

    CrossPromoSdk& crossPromo();
    void setCrossPromo(std::unique_ptr<CrossPromoSdk> crossPromo);
    // The stand-in, or null once another cross-promotion module was put in.
    LocalCrossPromo* localCrossPromo();

    // Runs the ad stand-ins' countdowns on unscaled time: they go on while the game is paused for them.
    void Update() override;

    // Runs `work` on a later frame, unless the host is gone by then.
    void later(std::function<void()> work);

private:
    std::unique_ptr<PublisherSdk> publisher_;
    std::unique_ptr<StoreSdk> store_;
    std::shared_ptr<AnalyticsSdk> analytics_;
    std::unique_ptr<NotificationsSdk> notifications_;
    std::unique_ptr<SocialSdk> social_;
    std::unique_ptr<AdsSdk> ads_;
    std::unique_ptr<CrossPromoSdk> crossPromo_;
};

}  // namespace Engine
