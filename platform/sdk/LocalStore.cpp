/*
 * Sells the products of a local catalogue to one weakly held listener. A request goes through
 * product(), joins the waiting_ queue and is answered from its front by approve() or decline().
 * Approval saves the purchase to the pending file and then queues its delivery;
 * confirmPendingPurchase() takes it out of the file again. The first initialize() replays what the
 * file still holds, so a listener can see the same transaction id more than once. Listener calls
 * go through later_, so they run after the call that caused them has returned.
 */
#include "platform/sdk/LocalStore.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/io/Files.h"
#include "platform/log/Log.h"

namespace Engine {

LocalStore::LocalStore(Mode mode, Later later, Files& files, std::vector<StoreProduct> catalogue)
    : mode_(mode), later_(std::move(later)), files_(files), catalogue_(std::move(catalogue)) {}

// The match is exact and case-sensitive: "ask" gives Mode::Ask, while "Ask" or "" gives nullopt.
std::optional<LocalStore::Mode> LocalStore::parseMode(std::string_view text) {
    if (text == "ask") return Mode::Ask;
    if (text == "approve") return Mode::Approve;
    if (text == "decline") return Mode::Decline;
    return std::nullopt;
}

LocalStore::Mode LocalStore::modeOf(std::string_view setting) {
    if (setting.empty()) return Mode::Ask;
    if (const auto mode = parseMode(setting)) return *mode;
    Log::warning("{}: \"{}\" is not one of ask, approve, decline; purchases wait to be asked", MODE_SETTING,
                 setting);
    return Mode::Ask;
}

std::vector<StoreProduct> LocalStore::parseCatalogue(std::string_view text) {
    std::vector<StoreProduct> products;
    // With exceptions turned off, malformed text comes back as a discarded value, which is not an
    // array, so one test below covers both bad JSON and JSON of the wrong kind.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_array()) {
        Log::error("Store products unreadable: not a JSON list; the store sells nothing");
        return products;
    }
    for (const auto& entry : json) {
        if (!entry.is_object() || !entry.contains("id") || !entry["id"].is_string()) {
            Log::error("Store products: an entry without an id is skipped");
            continue;
        }
        StoreProduct product;
        product.id = entry["id"].get<std::string>();
        product.localizedPriceString = entry.value("price", std::string());
        product.isoCurrencyCode = entry.value("currency", std::string());
        // The defaults stand in for missing keys. An entry {"id": "gems"} becomes a product titled
        // "gems" with empty price and currency texts and the amount 0.0.
        product.localizedTitle = entry.value("title", product.id);
        product.localizedPrice = entry.value("amount", 0.0);
        products.push_back(std::move(product));
    }
    return products;
}

// Each call replaces the listener and the registered ids, but the connection is made once: a call
// after the first brings no second onInitialized() and no second replay.
void LocalStore::initialize(std::vector<std::string> productIds, std::weak_ptr<StoreListener> listener) {
    listener_ = std::move(listener);
    registered_ = std::move(productIds);
    if (initialized_ || initializing_) return;
    initializing_ = true;
    // Both flags change inside the deferred work, so initialized() stays false until just before
    // the listener hears onInitialized(). Each replayed purchase is posted separately from there
    // and so comes after it.
    later_([this] {
        initializing_ = false;
        initialized_ = true;
        if (auto buyer = listener_.lock()) buyer->onInitialized();
        // Paid before the last run ended and never confirmed: the buyer gets them again.
        for (const StorePurchase& purchase : pending())
            later_([this, purchase] { deliver(purchase); });
    });
}

// A product has to be both registered and in the catalogue. The pointer leads into catalogue_,
// which is filled in the constructor and not changed here afterwards, so it stays valid as long as
// the store.
const StoreProduct* LocalStore::product(const std::string& productId) const {
    if (std::find(registered_.begin(), registered_.end(), productId) == registered_.end()) return nullptr;
    const auto it = std::find_if(catalogue_.begin(), catalogue_.end(),
                                 [&](const StoreProduct& p) { return p.id == productId; });
    return it == catalogue_.end() ? nullptr : &*it;
}

void LocalStore::initiatePurchase(const std::string& productId) {
    // Before initialize() nothing is registered, so a purchase asked for that early ends here too.
    if (!product(productId)) {
        fail(productId, "ProductUnavailable");
        return;
    }
    waiting_.push_back(productId);
    // The answer goes to the front of the queue, which is this product when nothing else was
    // waiting. In Ask mode it simply stays queued.
    if (mode_ == Mode::Approve) approve();
    if (mode_ == Mode::Decline) decline();
}

bool LocalStore::approve() {
    if (waiting_.empty()) return false;
    const StorePurchase purchase{nextTransactionId(), waiting_.front()};
    waiting_.pop_front();
    // Kept before it is delivered, so a run that ends now still delivers it next time.
    auto purchases = pending();
    purchases.push_back(purchase);
    writePending(purchases);
    later_([this, purchase] { deliver(purchase); });
    return true;
}

bool LocalStore::decline() {
    if (waiting_.empty()) return false;
    // Copied before the pop, which destroys the string that front() refers to.
    const std::string productId = waiting_.front();
    waiting_.pop_front();
    fail(productId, "UserCancelled");
    return true;
}

// An id that is not in the file removes nothing, so confirming the same purchase twice does no
// harm.
void LocalStore::confirmPendingPurchase(const std::string& transactionId) {
    auto purchases = pending();
    std::erase_if(purchases, [&](const StorePurchase& p) { return p.transactionId == transactionId; });
    writePending(purchases);
}

// Reads the file anew on each call, with no copy kept in memory; a missing file means that nothing
// is pending.
std::vector<StorePurchase> LocalStore::pending() const {
    std::vector<StorePurchase> purchases;
    if (!files_.exists(path(PENDING_FILE))) return purchases;
    const auto text = files_.read(path(PENDING_FILE));
    if (!text) return purchases;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_array()) {
        Log::error("{} unreadable; its purchases are not delivered again", PENDING_FILE);
        return purchases;
    }
    for (const auto& entry : json)
        if (entry.is_object())
            purchases.push_back(
                {entry.value("transactionId", std::string()), entry.value("productId", std::string())});
    return purchases;
}

// The counter file holds the last number used: "41" yields "local-42" and leaves "42" in the file.
// With no file, or text that does not start with a number, last stays 0 and the id is "local-1".
std::string LocalStore::nextTransactionId() {
    long long last = 0;
    if (const auto text = files_.exists(path(COUNTER_FILE)) ? files_.read(path(COUNTER_FILE)) : std::nullopt)
        std::from_chars(text->data(), text->data() + text->size(), last);
    const std::string next = std::to_string(last + 1);
    if (!files_.writeAtomic(path(COUNTER_FILE), next))
        Log::error("{} not written; transaction ids may repeat after a restart", COUNTER_FILE);
    return "local-" + next;
}

void LocalStore::deliver(const StorePurchase& purchase) {
    // If the listener has gone, the purchase is still in the pending file and comes back with the
    // next start's replay.
    if (auto listener = listener_.lock()) listener->onPurchase(purchase);
}

void LocalStore::fail(const std::string& productId, const std::string& reason) {
    // The strings are captured by value because the work runs after the caller's own strings may
    // be gone.
    later_([this, productId, reason] {
        if (auto listener = listener_.lock()) listener->onPurchaseFailed(productId, reason);
    });
}

void LocalStore::writePending(const std::vector<StorePurchase>& purchases) {
    nlohmann::json json = nlohmann::json::array();
    for (const StorePurchase& p : purchases)
        json.push_back({{"transactionId", p.transactionId}, {"productId", p.productId}});
    if (!files_.writeAtomic(path(PENDING_FILE), json.dump()))
        Log::error("{} not written; an unconfirmed purchase may be lost", PENDING_FILE);
}

std::string LocalStore::path(const char* file) const {
    return files_.persistentDataPath() + "/" + file;
}

}  // namespace Engine
