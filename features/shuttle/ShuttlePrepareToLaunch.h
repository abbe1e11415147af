#pragma once

#include <algorithm>
#include <array>

// The launch preparation: fuel in the tank and one seat per branch.
class ShuttlePrepareToLaunch {
public:
    float fuel = 0.0f;
    std::array<bool, 3> passenger{};

    // The tank's fill, 0 to 1.
    float normalizedProgress() const { return std::clamp(fuel / maxFuel, 0.0f, 1.0f); }

    template <class V>
    void fields(V& v) {
        v("fuel", fuel);
        v("passenger", passenger);
    }

private:
    float maxFuel = 100.0f;
};
