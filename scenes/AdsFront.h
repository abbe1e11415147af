#pragma once

class AdManager;

namespace Scenes::AdsFront {

// The ads front of the running game, made with the game scene's values when there is none. Every
// scene makes it before the analytics hub, whose start loads the cross-promotion video.
AdManager& ensure();

}  // namespace Scenes::AdsFront
