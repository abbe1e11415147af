#pragma once

#include <array>
#include <string>
#include <string_view>

#include "features/store/IInAppManager.h"
#include "features/store/ProductStruct.h"
#include "game/framework/BeanTable.h"

// The platform store's consumable products. No platform store is connected yet: every price reads
// "Not available" and a purchase is refused with a log line, so the shops show their products as not
// for sale.
class InAppManager : public IInAppManager {
public:
    static constexpr std::string_view nullProductLocalizedPriceString = "Not available";
    // Percent gem bonus at purchase level 1 to 5.
    static constexpr std::array<int, 5> purchaseLevelMult{5, 15, 25, 50, 75};

    static inline const ProductStruct productDNABank{"vkr_break_dna_bank", 0};
    static inline const ProductStruct productLimitedOffer_1500{"vkr_gem_offer_1500", 1500};
    // The five gem bundles in shop order; a shop row's bundle id n is products[n - 1].
    static inline const std::array<ProductStruct, 5> products{{{"tx_vkr_gem_bundle_0_99", 120},
                                                               {"tx_vkr_gem_bundle_1_99", 300},
                                                               {"tx_vkr_gem_bundle_3_99", 750},
                                                               {"tx_vkr_gem_bundle_6_99", 1500},
                                                               {"tx_vkr_gem_bundle_19_99", 5000}}};

    // A saved purchase level as an index base into purchaseLevelMult: 1 to 5. A new or damaged record
    // may hold 0 or more than 5; the bonus then is that of the nearest level.
    static int ClampPurchaseLevel(int purchaseLevel);
    // The bonus gems a product of `gemValue` gems earns at a purchase level: the level's percent of it,
    // rounded up, in whole numbers (so 5 % of 120 is exactly 6).
    static int PurchaseBonusGems(int purchaseLevel, int gemValue);

    InAppManager();

    static const Vellicor::Bean::BeanTable& beanTable();

    void BuyProductID(const ProductStruct& product) override;
    std::string GetProductLocalizedPriceString(const std::string& productId) override;
    ProductStruct getProduct(const std::string& productId) override;
};
