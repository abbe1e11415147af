#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/sdk/AnalyticsSdk.h"

class AppsFlyerAnalytics;
class FacebookManager;
class FirebaseAnalytics;
class QeltAnalytics;

// The hub every analytics event goes through, to the analytics back-end, the attribution SDK, the social
// network's app events and the publisher's purchase metrics. One instance, kept across scene loads; a
// second copy destroys itself. The event calls are static and take any thread: without a hub the
// events are dropped.
class AnalyticsManager final : public Engine::Component {
public:
    static constexpr const char* BOOSTER_PURCHASED_EPIC = "booster_purchased_epic";
    static constexpr const char* BOOSTER_PURCHASED_EPIC_Q = "booster_purchased_epic_q";
    static constexpr const char* BOOSTER_PURCHASED_COMMON = "booster_purchased_common";
    static constexpr const char* BOOSTER_PURCHASED_COMMON_Q = "booster_purchased_common_q";
    static constexpr const char* BOOSTER_OPENED_EPIC = "booster_opened_epic";
    static constexpr const char* BOOSTER_OPENED_COMMON = "booster_opened_common";
    static constexpr const char* OBJECT_NAME = "AnalyticsManager";

    using Parameter = Engine::AnalyticsParameter;

    struct PlayerProperties {
        bool isFBLogged = false;
        int playerLevel = 0;
        int gemsFree = 0;
        int gemsPurchased = 0;
        float timePlayed = 0.0f;
        int worldResets = 0;
        int goldDNA = 0;
        int goldDNAActive = 0;
        int sessionsNumber = 0;
        int daysPlayed = 0;
        std::string installDate;
        int purchaseLevel = 0;
    };

    // Game-level hooks.
    struct Log {
        // A new highest creature level: LEVEL_UP, and the milestone events.
        static void LevelReached(int lvl, float timePlayed);
        static void WorldReached(int worldNum, float timePlayed);
        static void WorldReset(int resets, int goldDNACollected, int goldDNAActive);
        // A completed store purchase: the social purchase event, the publisher's purchase record, then
        // PURCHASE.
        static void Payment(const std::string& transactionID, const std::string& bundle_id, float price,
                            const std::string& bundle_name, const std::string& currencyISOCode);
        static void CheatActivated() {}
        static void CheatUsed() {}
        static void FBLoginTry() {}
        static void FBLoginSuccess() {}
        static void GemsSpend(const std::string& /*purchaseName*/, int /*purchasePrice*/) {}
    };

    // The hub of the running game, or null (main thread).
    static AnalyticsManager* instance();
    // The hub, made on a kept object when there is none.
    static AnalyticsManager& ensure();

    // The value to sum of a purchase in the social network's purchase event; 0 for any other id.
    static int PurchaseValue(std::string_view bundle_id);

    FirebaseAnalytics* firebaseAnalytics() const;
    AppsFlyerAnalytics* appsflyerAnalytics() const;
    QeltAnalytics* qeltAnalytics() const;
    FacebookManager* fbAnalytics = nullptr;
    PlayerProperties playerProperties;

    void PreparePlayerProperties();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void LogEvent(const std::string& name);
    // Only the four booster-purchase names pass, without their value.
    static void LogEvent(const std::string& name, int parameterValue);
    // "purchase_pressed" is dropped; "ad_watched" also goes to the social network.
    static void LogEvent(const std::string& name, const std::string& parameterName,
                         const std::string& parameterValue);
    static void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);

private:
    struct Services;
    // The services of the running hub, or null; any thread.
    static std::shared_ptr<Services> services();
    // To the analytics back-end.
    static void send(const std::string& name, const std::vector<Parameter>& parameters);

    std::shared_ptr<Services> own_;
    static AnalyticsManager* instance_;
    // The running hub's services, for the threads that log without touching the hub.
    static std::mutex runningMutex_;
    static std::shared_ptr<Services> running_;
};
