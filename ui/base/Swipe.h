#pragma once

// Sideways swipes on the paged windows (booster packs, the encyclopaedia).
namespace Swipe {

// The page step a swipe asks for in this step: -1 when the first touch moves right by more than a
// tenth of the screen (back a page), 1 when it moves left (forward), 0 otherwise.
int horizontalStep();

}  // namespace Swipe
