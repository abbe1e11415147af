/*
 * Passes a press on to OnUseBonus() only when pressCounts() accepts it.
 */
#include "game/board/EvoBoost.h"

#include "platform/core/GameObject.h"

void EvoBoost::OnMouseDown() {
    if (!pressCounts()) return;
    OnUseBonus();
}
