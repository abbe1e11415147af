#pragma once

#include <optional>
#include <span>

#include "platform/math/Vector2.h"

// Where a creature goes in its world's area. Of a few random points of the area it takes the one
// farthest from the creatures already there, so a full world spreads out over its area instead of piling
// up, and every body and number stays in view. With nobody there it is one random point of the area.
class FreeSpot {
public:
    static constexpr int CANDIDATES = 8;

    // A point of the box (centre, size) away from the taken points. With a `near` point inside the box,
    // only points within `reach` of it (along each axis) are tried: a walk that stays in its neighbourhood
    // crosses fewer others.
    static Engine::Vector2 pick(Engine::Vector2 inCentre, Engine::Vector2 inSize,
                                std::span<const Engine::Vector2> inTaken,
                                std::optional<Engine::Vector2> inNear = std::nullopt, float inReach = 0.0f);
};
