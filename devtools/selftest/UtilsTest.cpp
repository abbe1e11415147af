/*
 * Compares the world index of four levels with fixed expectations, collecting every mismatch so
 * that one run reports them all.
 */
#include "devtools/selftest/UtilsTest.h"

#include "game/framework/Utils.h"
#include "platform/log/Log.h"

using Vellicor::Utils;

std::string UtilsTest::test() {
    std::string result;
    if (Utils::getIndexEvoWorldOfCreature(1) != 0) result += "\n Utils.getIndexEvoWorldOfCreature(1) != 0";
    // Levels 30 and 31 sit on either side of a world border. All four expectations fit six levels
    // per world: (30 - 1) / 6 = 4, (31 - 1) / 6 = 5 and (49 - 1) / 6 = 8.
    if (Utils::getIndexEvoWorldOfCreature(30) != 4) result += "\n Utils.getIndexEvoWorldOfCreature(30) != 4";
    if (Utils::getIndexEvoWorldOfCreature(31) != 5) result += "\n Utils.getIndexEvoWorldOfCreature(31) != 5";
    if (const int world = Utils::getIndexEvoWorldOfCreature(49); world != 8)
        result += "\n Utils.getIndexEvoWorldOfCreature(49) != 8 + result = " + std::to_string(world);
    return result;
}

void UtilsTest::t() {
    const std::string result = test();
    if (result.empty())
        Engine::Log::info("UtilsTest done");
    else
        Engine::Log::error("UtilsTest error!!!: {}", result);
}
