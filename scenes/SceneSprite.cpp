/*
 * Adds a new renderer on each call and returns it, so a caller can go on to change it, for
 * instance its colour.
 */
#include "scenes/SceneSprite.h"

#include "platform/core/GameObject.h"
#include "platform/twod/SpriteRenderer.h"

namespace Scenes {

Engine::SpriteRenderer& sprite(Engine::GameObject& object, const std::string& sprite,
                               const std::string& layer, int order) {
    auto& r = object.AddComponent<Engine::SpriteRenderer>();
    r.sprite = sprite;
    r.sortingLayerName = layer;
    r.sortingOrder = order;
    return r;
}

}  // namespace Scenes
