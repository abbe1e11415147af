#pragma once

namespace Vellicor::Models {

// Saved with the record; nothing uses it.
struct BonusTimersStruct {
    float coinBoost = 0.0f;
    float gemSpawn = 0.0f;
    float evoBoost = 0.0f;

    template <class V>
    void fields(V& v) {
        v("coinBoost", coinBoost);
        v("gemSpawn", gemSpawn);
        v("evoBoost", evoBoost);
    }
};

}  // namespace Vellicor::Models
