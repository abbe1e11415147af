#pragma once

#include <functional>

namespace Vellicor::Managers::Trophy {

// One trophy's state: the tiers claimed, and where its progress comes from (attached after loading,
// never written).
struct TrophyStruct {
    int level = 0;
    std::function<int()> getValue;

    // The current progress; a trophy without a source has none.
    int value() const { return getValue ? getValue() : 0; }

    template <class V>
    void fields(V& v) {
        v("level", level);
    }
};

}  // namespace Vellicor::Managers::Trophy
