#pragma once

#include <string>

// How the laboratory's windows take a price. Each pays only when the balance covers it, so a balance is
// never charged below zero whatever a click reaches.
class LabPurchase {
public:
    // Gems: with fewer than `inPrice` the no-gems popup opens and nothing changes; otherwise the price
    // is spent with the analytics labels and the HUD's counters are refreshed.
    static bool payGems(int inPrice, const std::string& inKind, const std::string& inDetail);
    // Whether the alien DNA balance can pay: strictly more than the price, or at least the price.
    static bool canPayAlienDNA(float inPrice, bool inStrictlyMore);
    // Subtracts the price when `canPayAlienDNA`; false and nothing spent otherwise.
    static bool payAlienDNA(float inPrice, bool inStrictlyMore);
};
