#include "game/board/ComboLine.h"

#include "game/board/CreatureMover.h"

void ComboLine::addTap(CreatureMover& inMover) {
    if (isOnCooldown) return;
    comboEvosTapped += TAP_FILL;
    lastMover = inMover.ref<CreatureMover>();
}
