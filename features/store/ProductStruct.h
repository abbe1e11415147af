#pragma once

#include <string>

// One store product: its store id and the gems it grants (0 for products that grant none).
struct ProductStruct {
    std::string productName;
    int gemValue = 0;

    bool operator==(const ProductStruct&) const = default;
};
