#pragma once

#include <string>

#include "features/store/ProductStruct.h"

// The store's products, as the offer manager and the shops use them.
class IInAppManager {
public:
    virtual ~IInAppManager() = default;

    // Starts the purchase of a product; what it grants arrives when the store delivers it.
    virtual void BuyProductID(const ProductStruct& product) = 0;
    // The price the store shows for a product, or "Not available" when the store does not know it.
    virtual std::string GetProductLocalizedPriceString(const std::string& productId) = 0;
    // The catalogue entry of a product id, or {"", 0} for an unknown id.
    virtual ProductStruct getProduct(const std::string& productId) = 0;
};
