#pragma once

#include <vector>

namespace Vellicor::Models {

// Seconds of x2 income left per world.
struct X2BonusStruct {
    std::vector<float> eraTimers;  // 7 at board start

    template <class V>
    void fields(V& v) {
        v("eraTimers", eraTimers);
    }
};

}  // namespace Vellicor::Models
