#pragma once

#include <vector>

namespace Vellicor::Models {

// The older per-world trophy progress; its levels are carried into the trophy list after loading.
struct TrophyDataStruct {
    std::vector<int> trophyLevel;   // 7 at board start
    std::vector<float> evosMerged;  // merges per world, 7 at board start
    bool isTrophyUnlocked = false;

    template <class V>
    void fields(V& v) {
        v("trophyLevel", trophyLevel);
        v("evosMerged", evosMerged);
        v("isTrophyUnlocked", isTrophyUnlocked);
    }
};

}  // namespace Vellicor::Models
