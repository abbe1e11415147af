/*
 * Supplies AdManager::ensure with the callback that applies the main scene's balance to a front.
 */
#include "scenes/AdsFront.h"

#include "scenes/SceneMainBalance.h"
#include "services/ads/AdManager.h"

namespace Scenes::AdsFront {

AdManager& ensure() {
    return AdManager::ensure([](AdManager& front) { SceneMainBalance::apply(front); });
}

}  // namespace Scenes::AdsFront
