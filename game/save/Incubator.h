#pragma once

#include <cstdint>
#include <vector>

// The legacy tank record; the board keeps its unlock flags and a laboratory widget reads them.
struct Incubator {
    enum class IncubatorTankState : std::int32_t {
        ready = 0,
        working = 1,
        finished = 2,
    };

    struct IncubatorTank {
        bool unlocked = false;
        IncubatorTankState state = IncubatorTankState::ready;

        template <class V>
        void fields(V& v) {
            v("unlocked", unlocked);
            v("state", state);
        }
    };

    std::vector<IncubatorTank> tanks;  // 6 at board start

    template <class V>
    void fields(V& v) {
        v("tanks", tanks);
    }
};
