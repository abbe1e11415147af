#pragma once

#include <array>

// The launch preparation: fuel in the tank and one seat per branch.
class ShuttlePrepareToLaunch {
public:
    float fuel = 0.0f;
    std::array<bool, 3> passenger{};

    template <class V>
    void fields(V& v) {
        v("fuel", fuel);
        v("passenger", passenger);
    }

private:
    float maxFuel = 100.0f;
};
