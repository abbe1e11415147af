/*
 * A press that counts hides the coin, then restarts its cooldown.
 */
#include "game/board/CoinBoost.h"

#include "platform/core/GameObject.h"

void CoinBoost::OnMouseDown() {
    if (!pressCounts()) return;
    gameObject().SetActive(false);
    OnUseBonus();
}
