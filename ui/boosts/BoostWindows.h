#pragma once

class UIIngame;

// What the boost and reward windows share: the HUD to refresh and popups to open, and the quest
// counter of used boosts.
namespace BoostWindows {

// The game scene's HUD, or null outside it.
UIIngame* hud();
// Opens the no-gems popup when `inPrice` is more than the spendable gems; true when it is affordable.
bool canPay(int inPrice);
// One more boost used, for the quests.
void countBoostUsed();

}  // namespace BoostWindows
