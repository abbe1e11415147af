#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/store/IInAppManager.h"
#include "features/store/ProductStruct.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"

namespace Engine {
class StoreSdk;
struct StorePurchase;
}  // namespace Engine

class IRewardManager;

// The platform store's consumable products: the catalogue, purchases, and the grant of what a delivered
// product gives (its extra action, its gems with the purchase bonus, then BOUGHT_PRODUCT). A delivery
// waits in the queue while no board runs. A purchase is confirmed to the store only once its grant is
// saved, and a transaction id the record holds is never granted again.
class InAppManager : public IInAppManager {
public:
    static constexpr std::string_view nullProductLocalizedPriceString = "Not available";
    // Percent gem bonus at purchase level 1 to 5.
    static constexpr std::array<int, 5> purchaseLevelMult{5, 15, 25, 50, 75};

    static inline const ProductStruct productDNABank{"vkr_break_dna_bank", 0};
    static inline const ProductStruct productLimitedOffer_1500{"vkr_gem_offer_1500", 1500};
    static inline const ProductStruct offerWeekly{"vkr_tx_weekly_offer_bundle", 1500};
    // The five gem bundles in shop order; a shop row's bundle id n is products[n - 1].
    static inline const std::array<ProductStruct, 5> products{{{"tx_vkr_gem_bundle_0_99", 120},
                                                               {"tx_vkr_gem_bundle_1_99", 300},
                                                               {"tx_vkr_gem_bundle_3_99", 750},
                                                               {"tx_vkr_gem_bundle_6_99", 1500},
                                                               {"tx_vkr_gem_bundle_19_99", 5000}}};
    static inline const ProductStruct productEraUnlocked{"tx_vkr_era_unlocked", 200};
    static inline const ProductStruct productStarterPack{"tx_vkr_starter_pack", 500};
    static inline const ProductStruct productSmartBooster{"tx_vkr_smart_booster", 300};
    static inline const ProductStruct productWeekendPack{"tx_vkr_weekend_pack", 750};
    static inline const ProductStruct productBoosterPack{"tx_vkr_boosters_pack", 1};
    static inline const ProductStruct productAscensionPack{"tx_vkr_ascension_pack", 0};
    static inline const ProductStruct productCoinsPack{"tx_vkr_coins_pack", 0};

    // Creatures the weekly offer gives.
    static constexpr int WEEKLY_CREATURES = 3;
    static constexpr float WEEKLY_X2_SECONDS = 86400.0f;

    // One delivered product.
    class ActionProduct {
    public:
        ProductStruct product;
        std::function<void(ActionProduct&)> doIt;
        bool noMultiplier = false;
        std::string transactionId;

        void run();
    };

    // The catalogue in registration order.
    static const std::vector<ProductStruct>& catalogue();
    // A saved purchase level as an index base into purchaseLevelMult: 1 to 5. A new or damaged record
    // may hold 0 or more than 5; the bonus then is that of the nearest level.
    static int ClampPurchaseLevel(int purchaseLevel);
    // The bonus gems a product of `gemValue` gems earns at a purchase level: the level's percent of it,
    // rounded up, in whole numbers (so 5 % of 120 is exactly 6).
    static int PurchaseBonusGems(int purchaseLevel, int gemValue);
    // The gems a product of `gemValue` grants at a purchase level, bonus included.
    static int GemsWithBonus(int purchaseLevel, int gemValue);

    InAppManager();
    ~InAppManager();
    InAppManager(const InAppManager&) = delete;
    InAppManager& operator=(const InAppManager&) = delete;

    static const Vellicor::Bean::BeanTable& beanTable();

    // Connects this engine's store, once.
    void InitializePurchasing();
    bool IsInitialized() const;

    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const Engine::StorePurchase& args);
    void OnPurchaseFailed(const std::string& productId, const std::string& reason);
    void OnInitialized();

    void BuyProductID(const ProductStruct& product) override;
    std::string GetProductLocalizedPriceString(const std::string& productId) override;
    ProductStruct getProduct(const std::string& productId) override;

    // Grants the queue while a board runs, then saves and confirms the purchases to the store.
    void checkQueue();

    std::deque<ActionProduct> queueInAppPurchased;
    std::map<std::string, ProductStruct> allProduct;

private:
    class Listener;

    static Engine::StoreSdk* store();
    void attachExtraAction(ActionProduct& action) const;
    // The payment to the analytics hub, with the store's price, title and currency.
    static void reportPayment(const Engine::StorePurchase& args);

    std::shared_ptr<Listener> listener_;
};
