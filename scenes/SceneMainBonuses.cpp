// The board bonus pickups and their cooldown widgets on the HUD:
//   Board/science/World_0/Bonus<Kind>         a pickup (Coin, Gem, Evo) in the first world's area
//   HUD/BottomPanel/Bonuses/Bonus<Kind>       its cooldown widget; a press offers the gem speed-up
//   .../Bonuses/Bonus<Kind>/Timer/Fill, Time  the cooldown's fill and its "mm:ss" text
#include "scenes/SceneMainBonuses.h"

#include <string>

#include "game/board/BonusData.h"
#include "game/board/CoinBoost.h"
#include "game/board/EvoBoost.h"
#include "game/board/GemBoost.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/HudUi.h"
#include "scenes/SceneBindings.h"
#include "ui/boosts/BonusCoinBoost.h"
#include "ui/boosts/UIBoostCoin.h"

namespace Scenes::SceneMainBonuses {
namespace {

using Engine::Vector2;
using H = HudUi;

// Scene values of the bonuses.
struct Balance {
    // Coins are the everyday currency: a coin pickup every two minutes keeps the first world worth a look.
    float coinCooldown = 120.0f;
    // Gems are the scarce one: a quarter of an hour, so one speed-up costs at most eight gems.
    float gemCooldown = 900.0f;
    // The evolution pickup stays on the board; five minutes between its uses.
    float evoCooldown = 300.0f;
};

constexpr float kPickupSize = 0.7f;  // board units: smaller than a creature, so it hides none
constexpr Vector2 kWidgetSize{150.0f, 110.0f};
constexpr float kWidgetStep = 170.0f;

template <class Pickup>
Pickup& pickup(const Engine::Ref<Engine::BoxCollider2D>& inArea, const std::string& inName,
               const std::string& inSprite) {
    Engine::Transform* world = inArea ? inArea->transform().parent() : nullptr;
    Engine::GameObject& object = Engine::Runtime::current().createObject(inName, world);
    auto& sprite = object.AddComponent<Engine::SpriteRenderer>();
    sprite.sprite = inSprite;
    // Under the creatures: a press meant for a creature never lands on a pickup behind it.
    sprite.sortingLayerName = "Default";
    object.AddComponent<Engine::BoxCollider2D>().size = {kPickupSize, kPickupSize};
    object.AddComponent<BonusData>();
    Pickup& entity = object.AddComponent<Pickup>();
    entity.worldBounds = inArea;
    // Hidden until its cooldown widget, which shows it once the cooldown is over, is on screen.
    object.SetActive(false);
    return entity;
}

template <class Widget>
Widget& widget(Engine::Transform& inRow, int inIndex, const std::string& inName, const std::string& inSprite,
               float inCooldown) {
    Engine::Button& button =
        H::button(inRow, inName, H::bottomLeft,
                  {kWidgetSize.x / 2.0f + kWidgetStep * static_cast<float>(inIndex), kWidgetSize.y / 2.0f},
                  "", true, kWidgetSize);
    auto& t = button.transform();
    H::image(t, "Icon", H::top, {0.0f, -35.0f}, {60.0f, 60.0f}, inSprite).setRaycastTarget(false);
    Widget& w = button.gameObject().AddComponent<Widget>();
    w.timerImg = H::bar(t, "Timer", H::bottom, {0.0f, 22.0f}, {130.0f, 30.0f}).ref<Engine::Image>();
    w.timerText =
        H::label(t, "Time", H::bottom, {0.0f, 22.0f}, {130.0f, 30.0f}, 24, "00:00").ref<Engine::Text>();
    w.CooldownTime = inCooldown;
    H::onClick(button, w, &UIBonusBoost::OnClick);
    return w;
}

template <class Pickup, class Widget>
void bonus(SceneBindings& out, const Engine::Ref<Engine::BoxCollider2D>& inArea, Engine::Transform& inRow,
           int inIndex, const std::string& inKind, const std::string& sprite, float inCooldown) {
    const std::string name = "Bonus" + inKind;
    Pickup& entity = pickup<Pickup>(inArea, name, sprite);
    Widget& w = widget<Widget>(inRow, inIndex, name, sprite, inCooldown);
    entity.uiBonusController = w.template ref<UIBonusBoost>();
    w.boostEntity = entity.gameObject().ref();
    out.require({{name + ".worldBounds", entity.worldBounds},
                 {name + ".uiBonusController", entity.uiBonusController},
                 {name + " widget.boostEntity", w.boostEntity},
                 {name + " widget.timerImg", w.timerImg},
                 {name + " widget.timerText", w.timerText}});
}

}  // namespace

void build(SceneBindings& outBindings, Engine::Transform& inBottomBar,
           const std::vector<Engine::Ref<Engine::BoxCollider2D>>& inWorldAreas) {
    const Balance b;
    const Engine::Ref<Engine::BoxCollider2D> firstWorld =
        inWorldAreas.empty() ? Engine::Ref<Engine::BoxCollider2D>() : inWorldAreas.front();
    // Over the bottom bar and shown with it: the first play has no bonuses.
    auto& row =
        H::node(inBottomBar, "Bonuses", H::topLeft, {290.0f, 240.0f}, {3.0f * kWidgetStep, kWidgetSize.y});
    bonus<CoinBoost, UIBoostCoin>(outBindings, firstWorld, row.transform(), 0, "Coin", "bonus_coin",
                                  b.coinCooldown);
    bonus<GemBoost, BonusCoinBoost>(outBindings, firstWorld, row.transform(), 1, "Gem", "bonus_gem",
                                    b.gemCooldown);
    bonus<EvoBoost, UIBonusBoost>(outBindings, firstWorld, row.transform(), 2, "Evo", "bonus_evo",
                                  b.evoCooldown);
}

}  // namespace Scenes::SceneMainBonuses
