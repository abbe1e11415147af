/*
 * Draws several random points in a box and keeps the one whose nearest taken neighbour is farthest
 * away. The box is first narrowed around the near point, if one applies.
 */
#include "game/board/FreeSpot.h"

#include <algorithm>
#include <limits>

#include "game/framework/Utils.h"

namespace {

// Distances stay squared because they are only compared with each other.
float nearestSquared(Engine::Vector2 inPoint, std::span<const Engine::Vector2> inTaken) {
    float nearest = std::numeric_limits<float>::max();
    for (const Engine::Vector2 taken : inTaken) {
        const Engine::Vector2 d = inPoint - taken;
        nearest = std::min(nearest, d.x * d.x + d.y * d.y);
    }
    return nearest;
}

}  // namespace

Engine::Vector2 FreeSpot::pick(Engine::Vector2 inCentre, Engine::Vector2 inSize,
                               std::span<const Engine::Vector2> inTaken,
                               std::optional<Engine::Vector2> inNear, float inReach) {
    const Engine::Vector2 low = inCentre - inSize * 0.5f;
    const Engine::Vector2 high = inCentre + inSize * 0.5f;
    // A near point outside the area is ignored and the whole area is tried.
    if (inNear && inNear->x >= low.x && inNear->x <= high.x && inNear->y >= low.y && inNear->y <= high.y) {
        // Clipping to the area shifts the centre: on an axis from 0 to 10, near 9 and reach 3 give
        // 6 to 10, so centre 8 and size 4.
        const Engine::Vector2 from{std::max(low.x, inNear->x - inReach),
                                   std::max(low.y, inNear->y - inReach)};
        const Engine::Vector2 to{std::min(high.x, inNear->x + inReach),
                                 std::min(high.y, inNear->y + inReach)};
        inCentre = (from + to) * 0.5f;
        inSize = to - from;
    }
    Engine::Vector2 best = Vellicor::Utils::RandomPointInBox(inCentre, inSize);
    if (inTaken.empty()) return best;
    float bestRoom = nearestSquared(best, inTaken);
    // Starts at 1 because the first draw already counts as a candidate.
    for (int i = 1; i < CANDIDATES; ++i) {
        const Engine::Vector2 candidate = Vellicor::Utils::RandomPointInBox(inCentre, inSize);
        if (const float room = nearestSquared(candidate, inTaken); room > bestRoom) {
            best = candidate;
            bestRoom = room;
        }
    }
    return best;
}
