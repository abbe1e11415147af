#pragma once

#include <cstdint>

namespace Engine {

// Frame timing of the running engine. The static accessors read the current Runtime's values.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float timeScale();
    static void setTimeScale(float scale);
    static float fixedDeltaTime();
    static std::int64_t frameCount();
    static double realtimeSinceStartup();

    // The values themselves, owned by the Runtime.
    struct State {
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        double time = 0.0;
        double unscaledTime = 0.0;
        float timeScale = 1.0f;
        float fixedDeltaTime = 0.02f;
        // Longest scaled frame the game sees, so a stall does not turn into a burst of fixed steps.
        float maximumDeltaTime = 1.0f / 3.0f;
        std::int64_t frameCount = 0;
        double fixedAccumulator = 0.0;
    };
};

}  // namespace Engine
