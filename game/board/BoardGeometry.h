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
    // Half the height the main camera shows, for the board and the zoo alike.
    static constexpr float VIEW_HALF_HEIGHT = 5.0f;

    // A world's wander area and the largest extent of a creature and of an egg in it, in scene units.
    // The sprite table draws creatures and eggs at these sizes. A full row of creatures covers about
    // two thirds of the area, so a full world shows every creature and its number with little overlap.
    static constexpr float AREA_WIDTH = 4.0f;
    static constexpr float AREA_HEIGHT = 6.0f;
    static constexpr float CREATURE_SIZE = 0.9f;
    static constexpr float EGG_SIZE = 0.65f;
    static_assert(SLOTS * CREATURE_SIZE * CREATURE_SIZE <= 0.85f * AREA_WIDTH * AREA_HEIGHT);
};
