#pragma once

#include <array>

// The launch preparation: fuel in the tank and one seat per branch.
class ShuttlePrepareToLaunch {
public:
    float fuel = 0.0f;
    std::array<bool, 3> passenger{};  // by branch

    // The tank's size, smaller by the laboratory's fuel upgrade.
    float MaxFuel() const;
    void MaxFuel(float inValue) { maxFuel = inValue; }

    bool isMaxFuel() const { return MaxFuel() <= fuel; }
    // Every seat taken and the tank full.
    bool isCompleted() const;
    // The tank's fill, 0 to 1.
    float normalizedProgress() const;
    void reset();
    // Developer tools: seats taken, tank full.
    void cheatCompleted();

    template <class V>
    void fields(V& v) {
        v("fuel", fuel);
        v("passenger", passenger);
    }

private:
    float maxFuel = 100.0f;
};
