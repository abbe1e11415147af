#pragma once

#include "game/framework/BeanTable.h"

// The interstitial scheduler: counts down to the next interstitial.
class Interstitial {
public:
    static const Vellicor::Bean::BeanTable& beanTable() {
        static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<Interstitial>();
        return table;
    }

    float time = 0.0f;  // seconds before the next interstitial
};
