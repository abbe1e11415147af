#pragma once

#include <string>

namespace Engine {
class GameObject;
class SpriteRenderer;
}  // namespace Engine

namespace Scenes {

// Gives `object` a renderer that draws `sprite` on the sorting layer `layer`, at `order` within it: the
// world pictures of the scene builders (creatures, the zoo's grounds, the laboratory's building).
Engine::SpriteRenderer& sprite(Engine::GameObject& object, const std::string& sprite,
                               const std::string& layer = "Default", int order = 0);

}  // namespace Scenes
