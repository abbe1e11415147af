#pragma once

#include <string>

#include "platform/core/Component.h"

// The hub every analytics event goes through. Until its services are connected, events go nowhere.
class AnalyticsManager : public Engine::Component {
public:
    // Game-level hooks.
    struct Log {
        // A new highest creature level.
        static void LevelReached(int lvl, float timePlayed);
        static void WorldReached(int worldNum, float timePlayed);
        static void WorldReset(int resets, int goldDNACollected, int goldDNAActive);
        // A completed store purchase; sends PURCHASE.
        static void Payment(const std::string& transactionID, const std::string& bundle_id, float price,
                            const std::string& bundle_name, const std::string& currencyISOCode);
    };

    // The hub of the running game, or null.
    static AnalyticsManager* instance();

    void Awake() override;
    void OnDestroy() override;

    // Events reach the log until the analytics services are connected; nothing else happens to them.
    // They need no hub: the board logs events from anywhere.
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, int value);
    static void LogEvent(const std::string& name, const std::string& parameterName,
                         const std::string& parameterValue);
    static void LogEvent(const std::string& name, const std::string& parameterName, int parameterValue);

private:
    static AnalyticsManager* instance_;
};
