/*
 * Places a pickup at a random point of its area each time it is enabled, and gives the derived
 * kinds the press test and the cooldown restart.
 */
#include "game/board/BoostEntity.h"

#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "platform/core/GameObject.h"
#include "platform/twod/BoxCollider2D.h"
#include "ui/boosts/UIBonusBoost.h"

void BoostEntity::OnEnable() {
    LocateBonus();
}

void BoostEntity::LocateBonus() {
    const Engine::BoxCollider2D* area = worldBounds.get();
    if (!area) return;
    const Engine::Bounds box = area->bounds();
    const Engine::Vector2 at = Vellicor::Utils::RandomPointInBox(box.center.xy(), box.size.xy());
    // Only x and y are drawn; z is kept so that the drawing depth stays.
    transform().setPosition({at.x, at.y, transform().position().z});
}

void BoostEntity::OnUseBonus() {
    if (UIBonusBoost* bonus = uiBonusController.get()) bonus->OnBonusUse();
}

bool BoostEntity::pressCounts() {
    const GameController* gc = GameController::instance;
    // Without a controller there is no window count to ask, so the press counts.
    return !gc || gc->isGui <= 0;
}
