/*
 * Adds an alien's kind to the base creature's fields and passes them all to one visitor.
 */
#pragma once

#include "features/zoo/BaseCreatureModel.h"
#include "features/zoo/ZooCreatureEnum.h"

// One alien living in the zoo.
struct ZooCreatureModel : BaseCreatureModel {
    ZooCreatureEnum type = ZooCreatureEnum::cat;

    template <class V>
    void fields(V& v) {
        BaseCreatureModel::fields(v);
        v("type", type);
    }
};
