/*
 * Presses that pressCounts refuses do nothing; others hide the gem before OnUseBonus runs.
 */
#include "game/board/GemBoost.h"

#include "platform/core/GameObject.h"

void GemBoost::OnMouseDown() {
    if (!pressCounts()) return;
    gameObject().SetActive(false);
    OnUseBonus();
}
