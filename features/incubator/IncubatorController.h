#pragma once

#include "features/incubator/IncubatorModel.h"
#include "features/zoo/BiomeEnum.h"

// One incubator's timer over its saved model.
class IncubatorController {
public:
    IncubatorModel* model = nullptr;
    int howMuchIncubator = 86400;

    bool hasEgg() const { return model && model->hasEgg; }
    bool unlocked() const { return model && model->unlocked; }
    int countOpened() const { return model ? model->countOpened : 0; }
    BiomeEnum typeEgg() const { return model ? model->typeEgg : BiomeEnum::SWAMP; }
    bool isFinished() const { return false; }
    float getSecondsToEnd() const { return 0.0f; }
    float normalizedProgress() const { return 0.0f; }
    void boostFly(int /*inAddSeconds*/) {}
};
