#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// One product as the store sells it.
struct StoreProduct {
    std::string id;
    std::string localizedPriceString;
    std::string isoCurrencyCode;
    std::string localizedTitle;
    double localizedPrice = 0.0;
    bool availableToPurchase = true;
};

// One paid purchase the store delivers.
struct StorePurchase {
    std::string transactionId;
    std::string productId;
};

// What the store tells its buyer. Every call arrives on the main thread on a later frame.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void onInitialized() = 0;
    virtual void onInitializeFailed(const std::string& reason) = 0;
    // A paid purchase. The store delivers it again (at the next start) until it is confirmed.
    virtual void onPurchase(const StorePurchase& purchase) = 0;
    virtual void onPurchaseFailed(const std::string& productId, const std::string& reason) = 0;
};

// The platform store as the game reaches it: consumable products by id, their prices, purchases.
class StoreSdk {
public:
    StoreSdk() = default;
    virtual ~StoreSdk() = default;
    StoreSdk(const StoreSdk&) = delete;
    StoreSdk& operator=(const StoreSdk&) = delete;

    // Registers the products and connects; the listener is held weakly, so it may leave first.
    virtual void initialize(std::vector<std::string> productIds, std::weak_ptr<StoreListener> listener) = 0;
    virtual bool initialized() const = 0;
    // The product of that id, or null when the store does not sell it.
    virtual const StoreProduct* product(const std::string& productId) const = 0;
    virtual void initiatePurchase(const std::string& productId) = 0;
    // The purchase's grant is applied and saved: the store may forget it.
    virtual void confirmPendingPurchase(const std::string& transactionId) = 0;
};

}  // namespace Engine
