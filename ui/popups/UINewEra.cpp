/*
 * Announces a world and, on closing, moves the board to it. `ShowEraImage` clamps the number and
 * keeps it in `_worldNum`, which `CloseWindow` later passes to `SwitchWorld`. The VIP grant comes
 * before the move, and neither depends on the other. `EraKey` also serves the trophy list.
 */
#include "ui/popups/UINewEra.h"

#include <algorithm>
#include <cstddef>

#include "features/rewards/RewardsManager.h"
#include "game/audio_text/Localizator.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/BoardGeometry.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/Log.h"

using Vellicor::Localizator;

std::string UINewEra::EraKey(const std::string& inPrefix, int inWorldNum) {
    const std::string number = std::to_string(inWorldNum + 1);
    // Pads to two digits: world 0 gives "01", world 8 "09" and world 9 "10".
    return inPrefix + (number.size() < 2 ? "0" + number : number);
}

void UINewEra::ShowEraImage(int worldNum) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("ui_creature_new");
    const int world = std::clamp(worldNum, 0, BoardGeometry::WORLDS - 1);
    if (world != worldNum) Engine::Log::warning("ShowEraImage: world {} clamped to {}", worldNum, world);
    _worldNum = world;
    // Switches off the other worlds' pictures left from an earlier showing; if the list is too
    // short for this world, no picture is active.
    for (std::size_t i = 0; i < eraImages.size(); ++i)
        GOU::setActive(eraImages[i], static_cast<int>(i) == world);
    GOU::setText(eraNameText, Localizator::GetLoc(EraKey("eraname_", world)));
    GOU::setText(eraTimeText, Localizator::GetLoc(EraKey("eratime_", world)));
    Show();
}

void UINewEra::CloseWindow() {
    const auto data = PersistentDataManager::Instance();
    // One booster pack for a VIP: a value of 0 would grant none.
    if (data && data->vip)
        if (RewardsManager* rewards = RewardsManager::instance)
            rewards->GetReward(
                RewardModel{RewardType::boosterpack, 1.0f, 0, BranchType::science,
                            eraImages.empty() ? Engine::Ref<Engine::GameObject>{} : eraImages[0]},
                "", "");
    // The stored number was clamped on showing, so it lies within the board's worlds.
    if (GameController* gc = GameController::instance) gc->SwitchWorld(_worldNum);
    Hide();
}
