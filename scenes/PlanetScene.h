#pragma once

namespace Engine {
class Scene;
}

namespace Scenes {

inline constexpr const char* ScenePlanetName = "ScenePlanet";

// Builds the planet prototype: one planet area with its creatures, the DNA counter "PlanetHUD/Dna" and
// the buy panel "PlanetHUD/Selector" with "Buy_1" and "Buy_2". The game never loads it; scripts do
// ("scene load ScenePlanet").
void buildPlanetScene(Engine::Scene& scene);

}  // namespace Scenes
