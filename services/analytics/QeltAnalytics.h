#pragma once

#include <memory>
#include <string>

#include "platform/sdk/AnalyticsSdk.h"

// The game's starter of the publisher SDK and its purchase metrics.
class QeltAnalytics {
public:
    static constexpr const char* SERVICE = "publisher";

    explicit QeltAnalytics(std::shared_ptr<Engine::AnalyticsSdk> sdk);

    // The publisher's ids, from the settings ("sdk.publisher.appId", "sdk.publisher.appSecret",
    // "sdk.publisher.trackerAppId"); the secret is never logged.
    std::string APP_ID;
    std::string APP_SECRET;
    std::string TRACKER_APP_ID;

    void Init();
    // A store purchase for the purchase metrics, with the store's real price and currency.
    void TrackPurchase(const std::string& transactionID, const std::string& productId,
                       const std::string& productName, float price, const std::string& currencyISOCode) const;

    // The SDK's server-data listener.
    struct LoadServerDataDelegate {
        void loadServerDataDidFinished(const std::string& json) const;
    };

private:
    std::shared_ptr<Engine::AnalyticsSdk> sdk_;
};
