/*
 * Passes game events on to the analytics, attribution, publisher and social services. Awake claims
 * the single instance, builds the three SDK wrappers as one Services object and publishes it in
 * running_; Start then initialises them from the settings. The static event calls never touch the
 * hub itself: they copy the shared pointer under runningMutex_ and work on the copy. Plain events
 * go to Firebase, while LevelReached and Payment also feed other services and send game mails.
 */
#include "services/analytics/AnalyticsManager.h"

#include <array>
#include <mutex>
#include <utility>

#include "game/framework/GM.h"
#include "game/framework/KeptSingleton.h"
#include "game/framework/MailData.h"
#include "game/framework/MailEnum.h"
#include "game/save/GameDataManager.h"
#include "game/save/PersistentData.h"
#include "platform/config/Settings.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"
#include "services/ads/AdManager.h"
#include "services/ads/CrossPromoManager.h"
#include "services/analytics/AppsFlyerAnalytics.h"
#include "services/analytics/FirebaseAnalytics.h"
#include "services/analytics/QeltAnalytics.h"
#include "services/social/FacebookManager.h"

// The three wrappers share one SDK object and live and die together, so a thread holding this
// struct can use any of them while the hub is being destroyed.
struct AnalyticsManager::Services {
    explicit Services(const std::shared_ptr<Engine::AnalyticsSdk>& sdk)
        : firebase(sdk), appsflyer(sdk), qelt(sdk) {}
    FirebaseAnalytics firebase;
    AppsFlyerAnalytics appsflyer;
    QeltAnalytics qelt;
};

namespace {

using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;
using Vellicor::Observer::MailMap;

struct PurchaseValueRow {
    std::string_view productId;
    int value;
};
constexpr std::array<PurchaseValueRow, 8> kPurchaseValues{{{"vkr_tx_gem_bundle_1", 49},
                                                           {"vkr_tx_gem_bundle_2", 99},
                                                           {"vkr_tx_gem_bundle_3", 199},
                                                           {"vkr_tx_gem_bundle_4", 379},
                                                           {"vkr_tx_gem_bundle_5", 790},
                                                           {"vkr_break_dna_bank", 199},
                                                           {"vkr_tx_starter_bundle", 49},
                                                           {"vkr_tx_weekly_offer_bundle", 299}}};

// Creature levels with an event of their own: the first list for Firebase, the second for the
// attribution SDK. Level 18 is in both.
constexpr std::array<int, 7> kEvoMilestones{6, 12, 18, 24, 30, 36, 42};
constexpr std::array<int, 4> kAttributionLevels{7, 10, 13, 18};

template <std::size_t N>
bool among(const std::array<int, N>& values, int value) {
    for (const int v : values)
        if (v == value) return true;
    return false;
}

}  // namespace

AnalyticsManager* AnalyticsManager::instance_ = nullptr;
std::mutex AnalyticsManager::runningMutex_;
std::shared_ptr<AnalyticsManager::Services> AnalyticsManager::running_;

// The lock covers only the pointer copy. The caller's copy keeps the services alive after
// OnDestroy has reset running_, so callers should hold it for as long as they use a service.
std::shared_ptr<AnalyticsManager::Services> AnalyticsManager::services() {
    const std::lock_guard lock(runningMutex_);
    return running_;
}

AnalyticsManager* AnalyticsManager::instance() {
    return instance_;
}

AnalyticsManager& AnalyticsManager::ensure() {
    if (instance_) return *instance_;
    return Engine::Runtime::current().createObject(OBJECT_NAME).AddComponent<AnalyticsManager>();
}

// Matches the whole id, so "vkr_tx_gem_bundle_2" gives 99 and a mere prefix of it gives 0.
int AnalyticsManager::PurchaseValue(std::string_view bundle_id) {
    for (const PurchaseValueRow& row : kPurchaseValues)
        if (row.productId == bundle_id) return row.value;
    return 0;
}

// This getter and the two below return null before Awake and in a second copy that lost its claim,
// so callers must check.
FirebaseAnalytics* AnalyticsManager::firebaseAnalytics() const {
    return own_ ? &own_->firebase : nullptr;
}

AppsFlyerAnalytics* AnalyticsManager::appsflyerAnalytics() const {
    return own_ ? &own_->appsflyer : nullptr;
}

QeltAnalytics* AnalyticsManager::qeltAnalytics() const {
    return own_ ? &own_->qelt : nullptr;
}

// Copies the level and gem counts from the save. Without save data the earlier values stay, and
// the other properties are not touched here.
void AnalyticsManager::PreparePlayerProperties() {
    const auto data = GameData::GameDataManager::LocalData();
    if (!data) return;
    playerProperties.playerLevel = data->evoMaxLevel;
    playerProperties.gemsFree = data->gems;
    playerProperties.gemsPurchased = data->gemsPurchased;
}

void AnalyticsManager::Awake() {
    // A copy that loses the claim leaves here with own_ null, so it never replaces the running
    // hub's services.
    if (!Vellicor::Managers::KeptSingleton::claim(instance_, *this,
                                                  "More than one Analytic manager in the scene"))
        return;
    // Built before the lock is taken, so logging threads wait only for the pointer assignment.
    // From then on events reach the wrappers, even if Start has not run yet.
    own_ = std::make_shared<Services>(Engine::SdkHost::ensure().analytics());
    const std::lock_guard lock(runningMutex_);
    running_ = own_;
}

void AnalyticsManager::Start() {
    // Start may still be called on a copy that lost its claim; it must not initialise the services
    // again.
    if (instance_ != this || !own_) return;
    // Taken once and null if the social manager does not exist yet. The event calls below read
    // FacebookManager::instance afresh instead.
    fbAnalytics = FacebookManager::instance;
    const Engine::Settings& settings = gameObject().runtime().settings();
    own_->firebase.Init();
    own_->appsflyer.Init(settings.get("sdk.attribution.devKey"));
    // The three ids are filled in before qelt.Init, and that order must be kept.
    own_->qelt.APP_ID = settings.get("sdk.publisher.appId");
    own_->qelt.APP_SECRET = settings.get("sdk.publisher.appSecret");
    own_->qelt.TRACKER_APP_ID = settings.get("sdk.publisher.trackerAppId");
    own_->qelt.Init();
    // The cross-promotion video is a module of the publisher SDK: it loads once the SDK has started.
    if (const AdManager* ads = AdManager::instance)
        if (CrossPromoManager* crossPromo = ads->crossPromoManager.get()) crossPromo->Init();
}

void AnalyticsManager::OnDestroy() {
    // The end of a second copy must not release the instance or cut off the running hub's events.
    if (instance_ != this) return;
    Vellicor::Managers::KeptSingleton::release(instance_, *this);
    const std::lock_guard lock(runningMutex_);
    // Drops only the published pointer. own_ and copies held by logging threads keep the services
    // until they go too.
    running_.reset();
}

void AnalyticsManager::LogEvent(const std::string& name) {
    Engine::Log::info("analytics {}", name);
    if (const auto s = services()) s->firebase.LogEvent(name);
}

void AnalyticsManager::LogEvent(const std::string& name, int parameterValue) {
    // The log shows every event the game reports, also those the hub does not pass on.
    Engine::Log::info("analytics {} {}", name, parameterValue);
    // The opened-booster names are not in this list, so with a bare value they stop at the log.
    const bool boosterPurchase = name == BOOSTER_PURCHASED_EPIC || name == BOOSTER_PURCHASED_EPIC_Q ||
                                 name == BOOSTER_PURCHASED_COMMON || name == BOOSTER_PURCHASED_COMMON_Q;
    if (boosterPurchase) send(name, {});
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                const std::string& parameterValue) {
    Engine::Log::info("analytics {} {}={}", name, parameterName, parameterValue);
    // Stands after the log line, so the event is still visible there.
    if (name == "purchase_pressed") return;
    // An exact match: "ad_watched_ironsource" does not count and goes only to the analytics
    // back-end.
    if (name == "ad_watched")
        if (FacebookManager* social = FacebookManager::instance) social->LogAdWatchedEvent();
    send(name, {{parameterName, parameterValue}});
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                int parameterValue) {
    Engine::Log::info("analytics {} {}={}", name, parameterName, parameterValue);
    send(name, {{parameterName, static_cast<std::int64_t>(parameterValue)}});
}

void AnalyticsManager::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Engine::Log::info("analytics {} ({} parameters)", name, parameters.size());
    send(name, parameters);
}

void AnalyticsManager::send(const std::string& name, const std::vector<Parameter>& parameters) {
    if (const auto s = services()) s->firebase.LogEvent(name, parameters);
}

void AnalyticsManager::Log::LevelReached(int lvl, float timePlayed) {
    // Sent before the services are looked up, so the game hears of the level even when no hub
    // runs.
    GM::sendMail(MailEnum::LEVEL_UP, MailMap{{"creature_level", lvl}, {"time_played", timePlayed}});
    const auto s = services();
    if (!s) return;
    const double played = static_cast<double>(timePlayed);
    // Level 18 sends evo_reached_18, the level-up event and lvl_reached_18; level 8 is in neither
    // list and sends only the level-up event.
    if (among(kEvoMilestones, lvl))
        s->firebase.LogEvent("evo_reached_" + std::to_string(lvl), {{"time_played", played}});
    s->firebase.LogLevelUp(lvl, played);
    if (among(kAttributionLevels, lvl))
        s->appsflyer.SendEvent("lvl_reached_" + std::to_string(lvl), {{"af_dummy", "1"}});
}

void AnalyticsManager::Log::WorldReached(int /*worldNum*/, float /*timePlayed*/) {}

void AnalyticsManager::Log::WorldReset(int resets, int /*goldDNACollected*/, int /*goldDNAActive*/) {
    // Only the number of resets is reported; the DNA counts are ignored.
    AnalyticsManager::LogEvent("world_reset", "world_resets", resets);
}

void AnalyticsManager::Log::Payment(const std::string& transactionID, const std::string& bundle_id,
                                    float price, const std::string& bundle_name,
                                    const std::string& currencyISOCode) {
    // This line goes to the log only; no Firebase event is sent for a purchase here.
    Engine::Log::info("analytics purchase_successful bundle_id={} bundle_name={}", bundle_id, bundle_name);
    // The three steps do not depend on each other: a missing social manager or hub skips its own
    // step, and the PURCHASE mail still goes out.
    if (FacebookManager* social = FacebookManager::instance)
        social->LogPurchaseSuccessful(bundle_id, price, currencyISOCode);
    if (const auto s = services())
        s->qelt.TrackPurchase(transactionID, bundle_id, bundle_name, price, currencyISOCode);
    GM::sendMail(MailEnum::PURCHASE, MailMap{{"product_id", bundle_id},
                                             {"price", price},
                                             {"transactionID", transactionID},
                                             {"currencyISOCode", currencyISOCode}});
}
