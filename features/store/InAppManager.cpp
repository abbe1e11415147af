#include "features/store/InAppManager.h"

#include <algorithm>

#include "platform/log/Log.h"

InAppManager::InAppManager() = default;

const Vellicor::Bean::BeanTable& InAppManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<InAppManager>().provides<IInAppManager>();
    return table;
}

int InAppManager::ClampPurchaseLevel(int purchaseLevel) {
    return std::clamp(purchaseLevel, 1, static_cast<int>(purchaseLevelMult.size()));
}

int InAppManager::PurchaseBonusGems(int purchaseLevel, int gemValue) {
    const int percent = purchaseLevelMult[static_cast<std::size_t>(ClampPurchaseLevel(purchaseLevel) - 1)];
    return (percent * gemValue + 99) / 100;
}

void InAppManager::BuyProductID(const ProductStruct& product) {
    Engine::Log::warning("BuyProductID FAIL. Not initialized: no store is connected ('{}')",
                         product.productName);
}

std::string InAppManager::GetProductLocalizedPriceString(const std::string& /*productId*/) {
    return std::string(nullProductLocalizedPriceString);
}

ProductStruct InAppManager::getProduct(const std::string& productId) {
    for (const ProductStruct* p : {&productDNABank, &productLimitedOffer_1500})
        if (p->productName == productId) return *p;
    for (const ProductStruct& p : products)
        if (p.productName == productId) return p;
    return {};
}
