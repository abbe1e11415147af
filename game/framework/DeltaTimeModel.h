#pragma once

namespace Vellicor::Models {

// A count-down on engine time; the first update only starts the clock.
class DeltaTimeModel {
public:
    explicit DeltaTimeModel(float inTime);

    void update();
    bool isDone() const;

    float lastTime = 0.0f;
    float time;
};

}  // namespace Vellicor::Models
