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
    };

    // The hub of the running game, or null.
    static AnalyticsManager* instance();

    void Awake() override;
    void OnDestroy() override;

    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& parameterValue);

private:
    static AnalyticsManager* instance_;
};
