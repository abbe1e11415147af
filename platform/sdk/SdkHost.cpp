#include "platform/sdk/SdkHost.h"

#include <utility>

#include "platform/config/Settings.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/io/TextAssets.h"
#include "platform/log/Log.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/LocalAnalytics.h"
#include "platform/sdk/LocalCrossPromo.h"
#include "platform/sdk/LocalNotifications.h"
#include "platform/sdk/LocalPublisherSdk.h"
#include "platform/sdk/LocalSocial.h"
#include "platform/sdk/LocalStore.h"
#include "platform/time/Clock.h"

namespace Engine {

// Looks for the named object, then for a host anywhere, and creates one when both fail. The new
// object is marked to survive scene loads, so later calls find the same host and its filled slots.
SdkHost& SdkHost::ensure() {
    // By its root's name first: the ad card and the ads front ask every frame, and the full search
    // walks every object of the scene.
    if (GameObject* named = GameObject::Find(OBJECT_NAME))
        if (auto* host = named->GetComponent<SdkHost>()) return *host;
    if (auto* found = Object::FindObjectOfType<SdkHost>(true)) return *found;
    Runtime& runtime = Runtime::current();
    GameObject& object = runtime.createObject(OBJECT_NAME);
    runtime.dontDestroyOnLoad(object);
    return object.AddComponent<SdkHost>();
}

PublisherSdk& SdkHost::publisher() {
    if (!publisher_) {
        const auto mode =
            LocalPublisherSdk::modeOf(Runtime::current().settings().get(LocalPublisherSdk::MODE_SETTING));
        // The stand-in lives in this host, so its answers cannot outlive it.
        publisher_ = std::make_unique<LocalPublisherSdk>(
            mode, [this](std::function<void()> work) { later(std::move(work)); });
    }
    return *publisher_;
}

void SdkHost::setPublisher(std::unique_ptr<PublisherSdk> publisher) {
    publisher_ = std::move(publisher);
}

LocalPublisherSdk* SdkHost::localPublisher() {
    return dynamic_cast<LocalPublisherSdk*>(&publisher());
}

StoreSdk& SdkHost::store() {
    if (!store_) {
        Runtime& runtime = Runtime::current();
        const auto mode = LocalStore::modeOf(runtime.settings().get(LocalStore::MODE_SETTING));
        std::vector<StoreProduct> catalogue;
        // A missing catalogue still gives a working store, but with no products, so its purchases
        // fail as "ProductUnavailable".
        if (const auto text = runtime.assets().load(LocalStore::CATALOGUE_ASSET))
            catalogue = LocalStore::parseCatalogue(*text);
        else
            Log::error("Store products \"{}\" not found; the store sells nothing",
                       LocalStore::CATALOGUE_ASSET);
        store_ = std::make_unique<LocalStore>(
            mode, [this](std::function<void()> work) { later(std::move(work)); }, runtime.files(),
            std::move(catalogue));
    }
    return *store_;
}

void SdkHost::setStore(std::unique_ptr<StoreSdk> store) {
    store_ = std::move(store);
}

// The reference from store() is turned into a pointer first because a failed dynamic_cast to a
// pointer gives null, while one to a reference throws.
LocalStore* SdkHost::localStore() {
    return dynamic_cast<LocalStore*>(&store());
}

std::shared_ptr<AnalyticsSdk> SdkHost::analytics() {
    if (!analytics_) {
        Runtime& runtime = Runtime::current();
        // The lambda captures the clock and not this, so a sink that someone else still holds can
        // ask for the time after the host is gone.
        const Clock* clock = &runtime.clock();
        // The clock is the runtime's, which outlives every event: the sink dies with this host, and the
        // backend client that may hold it longer is shut down before the runtime.
        analytics_ = std::make_shared<LocalAnalytics>(
            runtime.files().persistentDataPath() + "/" + std::string(LocalAnalytics::FILE_NAME),
            [clock] { return clock->unixSeconds(); });
    }
    return analytics_;
}

void SdkHost::setAnalytics(std::shared_ptr<AnalyticsSdk> analytics) {
    analytics_ = std::move(analytics);
}

NotificationsSdk& SdkHost::notifications() {
    if (!notifications_)
        notifications_ = std::make_unique<LocalNotifications>(
            Runtime::current().files(), [this](std::function<void()> work) { later(std::move(work)); });
    return *notifications_;
}

void SdkHost::setNotifications(std::unique_ptr<NotificationsSdk> notifications) {
    notifications_ = std::move(notifications);
}

LocalNotifications* SdkHost::localNotifications() {
    return dynamic_cast<LocalNotifications*>(&notifications());
}

SocialSdk& SdkHost::social() {
    if (!social_)
        social_ = std::make_unique<LocalSocial>(
            [this](std::function<void()> work) { later(std::move(work)); }, analytics());
    return *social_;
}

void SdkHost::setSocial(std::unique_ptr<SocialSdk> social) {
    social_ = std::move(social);
}

LocalSocial* SdkHost::localSocial() {
    return dynamic_cast<LocalSocial*>(&social());
}

AdsSdk& SdkHost::ads() {
    if (!ads_) {
        Runtime& runtime = Runtime::current();
        ads_ = std::make_unique<LocalAds>(
            LocalAds::modeOf(runtime.settings().get(LocalAds::MODE_SETTING)),
            [this](std::function<void()> work) { later(std::move(work)); }, runtime.files());
    }
    return *ads_;
}

void SdkHost::setAds(std::unique_ptr<AdsSdk> ads) {
    ads_ = std::move(ads);
}

LocalAds* SdkHost::localAds() {
    return dynamic_cast<LocalAds*>(&ads());
}

CrossPromoSdk& SdkHost::crossPromo() {
    if (!crossPromo_)
        crossPromo_ = std::make_unique<LocalCrossPromo>(
            LocalCrossPromo::contentOf(Runtime::current().settings().get(LocalCrossPromo::CONTENT_SETTING)),
            [this](std::function<void()> work) { later(std::move(work)); });
    return *crossPromo_;
}

void SdkHost::setCrossPromo(std::unique_ptr<CrossPromoSdk> crossPromo) {
    crossPromo_ = std::move(crossPromo);
}

LocalCrossPromo* SdkHost::localCrossPromo() {
    return dynamic_cast<LocalCrossPromo*>(&crossPromo());
}

void SdkHost::Update() {
    const float seconds = Time::unscaledDeltaTime();
    if (auto* local = dynamic_cast<LocalAds*>(ads_.get())) local->tick(seconds);
    if (auto* local = dynamic_cast<LocalCrossPromo*>(crossPromo_.get())) local->tick(seconds);
}

void SdkHost::later(std::function<void()> work) {
    // The weak pointer ties the work to this host without keeping the host alive.
    gameObject().runtime().deferredWork().post(weak_from_this(), std::move(work));
}

}  // namespace Engine
