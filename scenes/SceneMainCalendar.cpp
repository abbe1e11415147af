// Seasonal scene content:
//   Board/science/World_0/HalloweenDecoration, NewYearDecoration, XMasGift2018
//   .../World_<w>/Ghost                      a ghost crossing the world on screen; tap it for gems
#include "scenes/SceneMainCalendar.h"

#include "features/calendar/GhostMover.h"
#include "features/calendar/HalloweenSwitcher.h"
#include "features/calendar/NewYearSwitcher.h"
#include "features/calendar/XMasGift2018.h"
#include "game/board/BoardGeometry.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/SpriteRenderer.h"

namespace Scenes::SceneMainCalendar {
namespace {

// Board units: a ghost is about a creature's size, so a tap finds it as easily.
constexpr float kGhostSize = 1.2f;

template <class Switcher>
void decoration(Engine::GameObject& inWorld, const std::string& inName, const std::string& inSprite,
                Engine::Vector3 inPosition) {
    Engine::GameObject& object = Engine::Runtime::current().createObject(inName, &inWorld.transform());
    object.transform().setLocalPosition(inPosition);
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    sprite.sprite = inSprite;
    // Behind the creatures and without a collider: it never takes a tap.
    sprite.sortingLayerName = "Background";
    sprite.sortingOrder = 1;
    object.AddComponent<Switcher>();
}

}  // namespace

std::vector<Engine::Prefab> ghosts(const std::string& inSprite) {
    std::vector<Engine::Prefab> list;
    for (int w = 0; w < BoardGeometry::WORLDS; ++w)
        list.push_back({"Ghost", [inSprite](Engine::GameObject& root) {
                            auto& sprite = root.AddComponent<Engine::SpriteRenderer>();
                            sprite.sprite = inSprite;
                            // Over the creatures, so a tap on a ghost reaches it first.
                            sprite.sortingLayerName = "Effects";
                            root.AddComponent<Engine::BoxCollider2D>().size = {kGhostSize, kGhostSize};
                            root.AddComponent<GhostMover>();
                        }});
    return list;
}

void decorations(Engine::GameObject& inFirstWorld) {
    decoration<HalloweenSwitcher>(inFirstWorld, "HalloweenDecoration", "fx_pumpkin", {-1.6f, 2.3f, 0.0f});
    decoration<NewYearSwitcher>(inFirstWorld, "NewYearDecoration", "fx_xmas_tree", {1.6f, 2.3f, 0.0f});
    decoration<XMasGift2018>(inFirstWorld, "XMasGift2018", "fx_gift", {0.0f, 2.3f, 0.0f});
}

}  // namespace Scenes::SceneMainCalendar
