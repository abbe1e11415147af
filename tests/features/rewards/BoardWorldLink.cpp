// The board tests' fixture ("SceneMain" over a seeded record) is compiled into this program as well, so
// the reward tests run against the same game scene instead of a second hand-built one.
#include "tests/game/board/BoardTestSupport.cpp"  // NOLINT(bugprone-suspicious-include)
