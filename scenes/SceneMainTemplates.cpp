/*
 * Describes the board's creatures and effects as templates, each a name with a function that fills
 * an empty root object. Calling a function here creates no object; the work happens when a
 * template's function runs on a root. The creature template is the largest: it adds the sprite,
 * collider, animator and hidden extras, then hands references to them to a CreatureMover together
 * with its coin templates. Board objects are made of sprites, while the coin text and the vault
 * gem are sized as HUD controls.
 */
#include "scenes/SceneMainTemplates.h"

#include <string>

#include "game/board/BoardGeometry.h"
#include "game/board/CreatureMover.h"
#include "game/framework/Utils.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scenes/SceneSprite.h"

namespace Scenes::SceneMainTemplates {
namespace {

// Creates the object in the current runtime, so a template's function can run only while there is
// one.
Engine::GameObject& child(Engine::GameObject& inParent, const std::string& inName, bool inActive) {
    Engine::GameObject& c = Engine::Runtime::current().createObject(inName, &inParent.transform());
    c.SetActive(inActive);
    return c;
}

// Idle loops, while appear and click are short and name Body_Idle as the state that follows. A
// renamed idle state has to be changed in all three entries.
std::vector<Engine::AnimatorState> bodyStates() {
    return {{"Body_Idle", 1.0f, true, ""},
            {"Body_Appear", 0.4f, false, "Body_Idle"},
            {"Body_Click", 0.3f, false, "Body_Idle"}};
}

// The shadow, the walk mark and the hat sit at the body's feet and top.
constexpr float kBody = BoardGeometry::CREATURE_SIZE;

// Makes the template of one level, where level 0 stands for the egg.
Engine::Prefab creature(int inLevel, BranchType inBranch, bool inSkin) {
    // The sprite is chosen now and copied into the function below, which therefore needs neither
    // branch nor skin when it runs later.
    const std::string spriteName = creatureSprite(inLevel, inBranch, inSkin);
    const std::string name = inLevel == 0 ? "Egg" : "Creature_L" + std::to_string(inLevel);
    return {name, [inLevel, spriteName](Engine::GameObject& root) {
                sprite(root, spriteName, "Creatures", 0);
                // The tap area is a square of the egg's or the creature's size. The offsets below
                // use kBody at every level, the egg included.
                const float size = inLevel == 0 ? BoardGeometry::EGG_SIZE : BoardGeometry::CREATURE_SIZE;
                root.AddComponent<Engine::BoxCollider2D>().size = {size, size};
                auto& body = root.AddComponent<Engine::Animator>(bodyStates());
                // The last argument of sprite layers the parts around the body at 0: walk mark -2,
                // shadow -1, hat 1. All three extras start hidden.
                Engine::GameObject& moveFX = child(root, "MoveFX", false);
                sprite(moveFX, "fx_move", "Creatures", -2);
                moveFX.transform().setLocalPosition({0.0f, -0.55f * kBody, 0.0f});
                Engine::GameObject& shadow = child(root, "Shadow", false);
                sprite(shadow, "fx_shadow", "Creatures", -1);
                shadow.transform().setLocalPosition({0.0f, -0.6f * kBody, 0.0f});
                Engine::GameObject& hat = child(root, "Hat", false);
                sprite(hat, "fx_hat", "Creatures", 1);
                hat.transform().setLocalPosition({0.0f, 0.65f * kBody, 0.0f});
                auto& mover = root.AddComponent<CreatureMover>();
                mover.creatureLevel = inLevel;
                mover.bodyAnimator = body.ref<Engine::Animator>();
                mover.moveFX = moveFX.ref();
                // Only the shadow goes into parts; the walk mark and the hat have fields of their
                // own.
                mover.parts = {shadow.ref()};
                mover.hat = hat.ref();
                // Both prototypes get the same coin template, so coins of 1 and of 10 look alike.
                mover.coinPrototype1 = coin();
                mover.coinPrototype10 = coin();
                if (inLevel == 0) mover.coinsPS = 0.0f;  // an egg earns nothing
            }};
}

}  // namespace

// Level 0 is answered before the lookup, so branch and skin make no difference to the egg.
std::string creatureSprite(int inLevel, BranchType inBranch, bool inSkin) {
    if (inLevel == 0) return "egg";  // the egg is no creature picture
    return Vellicor::Utils::GetCreatureImage(inLevel, inSkin, inBranch);
}

std::vector<Engine::Prefab> creatures(BranchType inBranch, bool inSkin) {
    std::vector<Engine::Prefab> out;
    out.reserve(BoardGeometry::TEMPLATES);
    // Appended from level 0 upwards without gaps, because callers use the level as the index.
    for (int level = 0; level < BoardGeometry::TEMPLATES; ++level)
        out.push_back(creature(level, inBranch, inSkin));
    return out;
}

Engine::Prefab highlight() {
    return {"FX_Highlight", [](Engine::GameObject& root) { sprite(root, "fx_highlight", "Effects", 0); }};
}

Engine::Prefab coin() {
    return {"FX_Coin", [](Engine::GameObject& root) {
                // Made at the creature's centre: the coin shows beside its head, off the number.
                Engine::GameObject& picture = child(root, "Coin", true);
                // The shift is on the child, so the root can be placed exactly at the creature's
                // centre. The picture then lies 0.4 of a creature to the right and 0.5 up.
                picture.transform().setLocalPosition({0.4f * kBody, 0.5f * kBody, 0.0f});
                sprite(picture, "fx_coin", "Effects", 0);
            }};
}

Engine::Prefab coinText() {
    return {"FX_CoinText", [](Engine::GameObject& root) {
                // This root is a HUD control, so it is sized through its RectTransform, unlike the
                // sprite effects above.
                auto& rect = Engine::RectTransform::of(root);
                rect.setSizeDelta({400.0f, 80.0f});
                auto& text = root.AddComponent<Engine::Text>();
                text.setFontSize(30);  // smaller than a creature, so a tap's income does not hide the board
                text.setColor({1.0f, 0.85f, 0.2f, 1.0f});
                text.setAlignment(Engine::TextAnchor::MiddleCenter);
                // The text floats over other things, so it must not catch the taps meant for them.
                text.setRaycastTarget(false);
            }};
}

Engine::Prefab vaultGem() {
    return {"FX_VaultGem", [](Engine::GameObject& root) {
                // A HUD control of 60 x 60 that also takes no clicks, so a gem in flight blocks
                // nothing under it.
                Engine::RectTransform::of(root).setSizeDelta({60.0f, 60.0f});
                auto& image = root.AddComponent<Engine::Image>();
                image.setSprite("fx_gem");
                image.setRaycastTarget(false);
            }};
}

}  // namespace Scenes::SceneMainTemplates
