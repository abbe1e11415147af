#pragma once

#include <array>

#include "game/board/BoardGeometry.h"

// The shape of the zoo in scene units, for the scene that builds it and its HUD: three biomes stacked
// around the incubators' row, by BiomeEnum the swamp above it, desert and meadow below. The HUD covers
// a band at the top (the counters' panel) and at the bottom (the button row) of the view; the camera's
// travel is cut so that at its ends the outer biomes' wander areas sit clear of both bands.
struct ZooGeometry {
    // Far to the right of the board, so neither camera ever shows the other.
    static constexpr float X = 100.0f;
    static constexpr float INCUBATOR_Y = 1.0f;
    static constexpr float SPAWN_Y = 0.2f;
    static constexpr std::array<float, 3> BIOME_Y{4.6f, -2.6f, -7.0f};
    static constexpr float AREA_WIDTH = 4.4f;
    static constexpr float AREA_HEIGHT = 3.0f;
    static constexpr float ALIEN_SIZE = 0.9f;

    // The HUD bands and the button row, in the canvas's reference pixels (1080 x 1920).
    static constexpr float CANVAS_HEIGHT = 1920.0f;
    static constexpr float HUD_TOP = 230.0f;
    static constexpr float HUD_BOTTOM = 190.0f;
    static constexpr float BUTTON_Y = 100.0f;
    static constexpr float BUTTON_STEP = 210.0f;
    // The button row's slots from the left: laboratory, board, DNA storage, research.
    static constexpr float buttonX(int slot) { return (static_cast<float>(slot) - 1.5f) * BUTTON_STEP; }

    static constexpr float UNITS_PER_PIXEL = 2.0f * BoardGeometry::VIEW_HALF_HEIGHT / CANVAS_HEIGHT;
    // The camera's travel up and down the zoo.
    static constexpr float CAMERA_TOP =
        BIOME_Y.front() + AREA_HEIGHT / 2.0f - BoardGeometry::VIEW_HALF_HEIGHT + HUD_TOP * UNITS_PER_PIXEL;
    static constexpr float CAMERA_BOTTOM =
        BIOME_Y.back() - AREA_HEIGHT / 2.0f + BoardGeometry::VIEW_HALF_HEIGHT - HUD_BOTTOM * UNITS_PER_PIXEL;

    static_assert(CAMERA_BOTTOM <= INCUBATOR_Y && INCUBATOR_Y <= CAMERA_TOP, "the zoo opens on its row");
    static_assert(AREA_HEIGHT + (HUD_TOP + HUD_BOTTOM) * UNITS_PER_PIXEL <=
                      2.0f * BoardGeometry::VIEW_HALF_HEIGHT,
                  "a whole wander area fits between the bands");
};
