/*
 * Sends purchase events to the analytics SDK under the publisher service name, and writes the
 * configured ids and the received server data to the log.
 */
#include "services/analytics/QeltAnalytics.h"

#include <fmt/format.h>

#include <string>
#include <utility>

#include "platform/log/Log.h"

QeltAnalytics::QeltAnalytics(std::shared_ptr<Engine::AnalyticsSdk> sdk) : sdk_(std::move(sdk)) {}

void QeltAnalytics::Init() {
    // The ids must be filled in before this call, or the line shows them empty.
    Engine::Log::info("Publisher SDK started (app id \"{}\", tracker \"{}\")", APP_ID, TRACKER_APP_ID);
}

void QeltAnalytics::TrackPurchase(const std::string& transactionID, const std::string& productId,
                                  const std::string& productName, float price,
                                  const std::string& currencyISOCode) const {
    // Without an SDK the purchase is dropped and nothing is logged.
    if (!sdk_) return;
    sdk_->logEvent(SERVICE, "purchase",
                   {{"product_id", productId},
                    {"product_name", productName},
                    {"transaction_id", transactionID},
                    // The shortest decimal of the store's price: 3.99, not 3.990000009536743.
                    {"price", std::stod(fmt::format("{}", price))},
                    {"currency", currencyISOCode}});
}

void QeltAnalytics::LoadServerDataDelegate::loadServerDataDidFinished(const std::string& json) const {
    Engine::Log::info("Received server data: {}", json);
}
