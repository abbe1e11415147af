/*
 * Runs the planet board: it spawns creatures inside their world's area, keeps the DNA total and
 * merges pairs of equal level. Awake publishes the shared instance and fills the price table, and
 * Start places the first creature. Creatures then report their yield through AddDna and their
 * release through CheckFuse.
 */
#include "game/planet/GameControllerPlanet.h"

#include <algorithm>

#include "game/framework/Utils.h"
#include "game/planet/CreatureMoverPlanet.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/twod/BoxCollider2D.h"
#include "ui/planet/UIIngamePlanet.h"

using Vellicor::Utils;

GameControllerPlanet* GameControllerPlanet::instance = nullptr;

void GameControllerPlanet::Awake() {
    instance = this;
    unlockCost = {0.0f, 0.0f, 0.0f};
    priceCost = {0.0f, 25.0f, 250.0f};
}

void GameControllerPlanet::Start() {
    SpawnCreature(1);
}

void GameControllerPlanet::OnDestroy() {
    // Clears the pointer only if it is still this object, so a newer controller stays reachable.
    if (instance == this) instance = nullptr;
}

// Points into the price table; null for a level outside it.
const float* GameControllerPlanet::price(int level) const {
    if (level < 0 || level >= PRICES) return nullptr;
    return &priceCost[static_cast<std::size_t>(level)];
}

void GameControllerPlanet::SpawnCreature(int level) {
    // Levels 1 to 6 use area 0 and level 7 uses area 1.
    const int w = (level - 1) / 6;
    // Signs are tested before the casts, since a negative value would turn into a huge index.
    if (level < 0 || static_cast<std::size_t>(level) >= creaturesPrototype.size() ||
        !creaturesPrototype[static_cast<std::size_t>(level)] || w < 0 ||
        static_cast<std::size_t>(w) >= worldBounds.size() || !worldBounds[static_cast<std::size_t>(w)]) {
        Engine::Log::error("SpawnCreature Error 1");
        return;
    }
    const Engine::BoxCollider2D& area = *worldBounds[static_cast<std::size_t>(w)];
    const Engine::Bounds b = area.bounds();
    const Engine::Vector2 at = Utils::RandomPointInBox(b.center.xy(), b.size.xy());
    Engine::GameObject& creature = Engine::Object::Instantiate(
        creaturesPrototype[static_cast<std::size_t>(level)], at, area.transform().parent());
    creaturesArray.push_back(creature.ref());
}

void GameControllerPlanet::AddDna(float val) {
    // The total grows even when there is no HUD to show it.
    dnaValue += val;
    if (UIIngamePlanet* hud = _uiIngame.get()) hud->RefreshDnaValue(dnaValue);
}

void GameControllerPlanet::CheckFuse(Engine::GameObject* creatureObj) {
    const CreatureMoverPlanet* dropped =
        creatureObj ? creatureObj->GetComponent<CreatureMoverPlanet>() : nullptr;
    if (!dropped) return;
    const Engine::Vector2 at = creatureObj->transform().position().xy();
    for (const auto& other : creaturesArray) {
        Engine::GameObject* o = other.get();
        // Skips creatures that are gone, the dropped one itself and those already due for
        // destruction, which must not merge twice.
        if (!o || o == creatureObj || o->destroyPending()) continue;
        const CreatureMoverPlanet* mover = o->GetComponent<CreatureMoverPlanet>();
        // The first match in spawn order is taken, not the nearest.
        if (!mover || mover->creatureLevel != dropped->creatureLevel ||
            Engine::Vector2::Distance(o->transform().position().xy(), at) > FUSE_DISTANCE)
            continue;
        // Levels past the price table fuse into nothing rather than read beyond it.
        const float* value = price(dropped->creatureLevel);
        if (!value) {
            Engine::Log::error("CheckFuse Error 1: no price for level {}", dropped->creatureLevel);
            return;
        }
        // Two creatures of level 1 pay 25 times the multiplier.
        AddDna(*value * FUSE_MULTIPLIER);
        // Erasing invalidates the loop's iterators, so the method must return without another
        // pass.
        std::erase_if(creaturesArray, [&](const auto& r) { return r.get() == o || r.get() == creatureObj; });
        Engine::Object::Destroy(*o);
        Engine::Object::Destroy(*creatureObj);
        return;
    }
}
