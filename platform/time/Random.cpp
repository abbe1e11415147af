/*
 * Draws numbers from the seeded engine, or from a queue of prepared values while any are left.
 */
#include "platform/time/Random.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Random::nextValue() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_);
}

int Random::nextInt(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // The distribution includes both ends, hence the 1 taken off.
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

float Random::nextFloat(float min, float max) {
    if (max <= min) return min;
    return min + (max - min) * nextValue();
}

float FakeRandom::nextValue() {
    if (queue_.empty()) return Random::nextValue();
    const float v = queue_.front();
    queue_.pop_front();
    return std::clamp(v, 0.0f, 1.0f);
}

int FakeRandom::nextInt(int min, int maxExclusive) {
    if (queue_.empty()) return Random::nextInt(min, maxExclusive);
    // An empty range returns before a queued value is used up.
    if (maxExclusive <= min) return min;
    const float v = nextValue();
    const int span = maxExclusive - min;
    // The cap keeps a queued 1.0 inside the range: for 0 to 4 it would floor to 4 and becomes 3,
    // while 0.5 gives 2.
    return min + std::min(span - 1, static_cast<int>(std::floor(v * static_cast<float>(span))));
}

float FakeRandom::nextFloat(float min, float max) {
    if (queue_.empty()) return Random::nextFloat(min, max);
    return min + (max - min) * nextValue();
}

}  // namespace Engine
