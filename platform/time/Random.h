#pragma once

#include <cstdint>
#include <deque>
#include <random>

namespace Engine {

// The one seedable generator of the running engine. The static operations use the running engine's
// generator; FakeRandom replaces it in tests.
class Random {
public:
    explicit Random(std::uint32_t seed = 5489u) : engine_(seed) {}
    virtual ~Random() = default;

    // Uniform in [0, 1].
    virtual float nextValue();
    // Uniform in [min, max); min when max <= min.
    virtual int nextInt(int min, int maxExclusive);
    // Uniform in [min, max].
    virtual float nextFloat(float min, float max);
    virtual void seed(std::uint32_t seed) { engine_.seed(seed); }

    static int Range(int min, int maxExclusive) { return current().nextInt(min, maxExclusive); }
    static float Range(float min, float max) { return current().nextFloat(min, max); }
    static float value() { return current().nextValue(); }
    static void InitState(int seed) { current().seed(static_cast<std::uint32_t>(seed)); }
    static Random& current();

private:
    std::mt19937 engine_;
};

// Answers queued values first (each in [0, 1], mapped onto the asked range), then falls back to its
// seeded generator.
class FakeRandom final : public Random {
public:
    using Random::Random;
    void push(float unitValue) { queue_.push_back(unitValue); }

    float nextValue() override;
    int nextInt(int min, int maxExclusive) override;
    float nextFloat(float min, float max) override;

private:
    std::deque<float> queue_;
};

}  // namespace Engine
