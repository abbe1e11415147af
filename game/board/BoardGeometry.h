#pragma once

// The shape of the merge board, for the board, its saved record and the scene that builds it: seven
// worlds of six levels, stacked in the scene, each with a row of twenty slots. The first five worlds
// (levels 1 to 30) are shared by every branch; worlds 5 and 6 (levels 31 to 42) exist once per branch,
// side by side.
struct BoardGeometry {
    static constexpr int WORLDS = 7;
    static constexpr int SLOTS = 20;
    static constexpr int LEVELS_PER_WORLD = 6;
    static constexpr int TOP_LEVEL = WORLDS * LEVELS_PER_WORLD;
    // Creature templates, saved flags and prices are indexed by level: the egg (level 0) and every level.
    static constexpr int TEMPLATES = TOP_LEVEL + 1;
    static constexpr int BRANCHES = 3;  // BranchType: science, culture, war
    static constexpr int FIRST_BRANCH_WORLD = 5;
    static constexpr int LAST_SHARED_LEVEL = FIRST_BRANCH_WORLD * LEVELS_PER_WORLD;
    static constexpr int BRANCH_LEVEL = LAST_SHARED_LEVEL + 1;  // the first level that exists once per branch

    // Scene units: world w stands at y = WORLD_HEIGHT * w; a branch's worlds 5 and 6 stand
    // BRANCH_OFFSET to the side (culture right, war left), and the board slides them into view.
    static constexpr float WORLD_HEIGHT = 30.0f;
    static constexpr float BRANCH_OFFSET = 15.0f;
    // What the camera shows of a world (and of the zoo): VIEW_HALF_HEIGHT up and down from its centre,
    // on a 9:16 screen.
    static constexpr float VIEW_HALF_HEIGHT = 5.0f;
    // The part of that view the HUD leaves open to the board, in scene units from the world's centre:
    // between the task button and world buttons on the left and the side column on the right, above the
    // bonus and merger rows, below the branch tabs. The HUD is laid out around it (a test holds the two
    // in step).
    static constexpr float OPEN_HALF_WIDTH = 1.95f;
    static constexpr float OPEN_BOTTOM = -2.44f;
    static constexpr float OPEN_TOP = 2.6f;

    // The largest extent of a creature and of an egg, in scene units; the sprite table draws them at these
    // sizes. A full row of creatures covers under two thirds of the open part, so a full world shows every
    // creature and its number with little overlap.
    static constexpr float CREATURE_SIZE = 0.8f;
    static constexpr float EGG_SIZE = 0.65f;
    // A world's wander area: where a creature's centre may go, so that all of it stays in the open part.
    static constexpr float AREA_WIDTH = 2.0f * OPEN_HALF_WIDTH - CREATURE_SIZE;
    static constexpr float AREA_HEIGHT = OPEN_TOP - OPEN_BOTTOM - CREATURE_SIZE;
    static constexpr float AREA_CENTRE_Y = (OPEN_TOP + OPEN_BOTTOM) / 2.0f;
    // How far a creature's next walk goes at most, along each axis: it wanders about its neighbourhood,
    // so walks cross the others' places less.
    static constexpr float WALK_REACH = 1.4f;
    static_assert(SLOTS * CREATURE_SIZE * CREATURE_SIZE <=
                  2.0f / 3.0f * (2.0f * OPEN_HALF_WIDTH) * (OPEN_TOP - OPEN_BOTTOM));
};
