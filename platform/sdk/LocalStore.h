#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/StoreSdk.h"

namespace Engine {

class Files;

// The platform store on a desktop. Its products and prices come from the content table
// "store_products"; a purchase waits at a confirm step that the settings entry "sdk.store.mode" answers
// ("approve", "decline") or that waits for approve() / decline() ("ask", the default). A paid purchase
// stays in the pending file of the data folder until the buyer confirms it, and is delivered again at
// the next start; transaction ids count on in the data folder.
class LocalStore final : public StoreSdk {
public:
    enum class Mode { Ask, Approve, Decline };
    using Later = std::function<void(std::function<void()> work)>;

    static constexpr std::string_view MODE_SETTING = "sdk.store.mode";
    static constexpr std::string_view CATALOGUE_ASSET = "store_products";
    static constexpr const char* PENDING_FILE = "store_pending.json";
    static constexpr const char* COUNTER_FILE = "store_transactions.txt";

    LocalStore(Mode mode, Later later, Files& files, std::vector<StoreProduct> catalogue);

    // "ask", "approve", "decline"; empty reads as "ask", anything else too, with a warning.
    static Mode modeOf(std::string_view setting);
    static std::optional<Mode> parseMode(std::string_view text);
    // The products of a catalogue text (a JSON list of {id, price, currency, title, amount}).
    static std::vector<StoreProduct> parseCatalogue(std::string_view text);

    void initialize(std::vector<std::string> productIds, std::weak_ptr<StoreListener> listener) override;
    bool initialized() const override { return initialized_; }
    const StoreProduct* product(const std::string& productId) const override;
    void initiatePurchase(const std::string& productId) override;
    void confirmPendingPurchase(const std::string& transactionId) override;

    // Answers the oldest waiting confirm step; false when none waits.
    bool approve();
    bool decline();
    Mode mode() const { return mode_; }
    void setMode(Mode mode) { mode_ = mode; }
    // Products waiting at the confirm step, oldest first.
    const std::deque<std::string>& waiting() const { return waiting_; }
    // Paid purchases not yet confirmed by the buyer.
    std::vector<StorePurchase> pending() const;

private:
    std::string nextTransactionId();
    void deliver(const StorePurchase& purchase);
    void fail(const std::string& productId, const std::string& reason);
    void writePending(const std::vector<StorePurchase>& purchases);
    std::string path(const char* file) const;

    Mode mode_;
    Later later_;
    Files& files_;
    std::vector<StoreProduct> catalogue_;
    std::vector<std::string> registered_;
    std::weak_ptr<StoreListener> listener_;
    bool initialized_ = false;
    bool initializing_ = false;
    std::deque<std::string> waiting_;
};

}  // namespace Engine
