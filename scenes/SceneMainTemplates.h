#pragma once

#include <vector>

#include "game/board/BranchType.h"
#include "platform/core/Prefab.h"

namespace Scenes::SceneMainTemplates {

// The templates of one branch's creatures, indexed by level: entry 0 is the egg, entry L the creature
// of level L (BoardGeometry::TEMPLATES entries). Shared levels look the same in every branch.
std::vector<Engine::Prefab> creatures(BranchType inBranch, bool inSkin);

// The sprite of a creature of a level and branch, as the sprite table names it.
std::string creatureSprite(int inLevel, BranchType inBranch, bool inSkin);

// Effects: the sparkle on a new creature, the coin of an income payment, the floating coin text (a HUD
// control) and the gem that flies into the vault (a HUD control).
Engine::Prefab highlight();
Engine::Prefab coin();
Engine::Prefab coinText();
Engine::Prefab vaultGem();

}  // namespace Scenes::SceneMainTemplates
