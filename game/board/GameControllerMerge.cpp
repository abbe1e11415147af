// Merging: the drop test after a release, the merger that hatches and merges on its own, the gem vault.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "features/quests/QuestManager.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/CreatureMover.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"
#include "ui/boosts/UIMergerSpeedup.h"
#include "ui/hud/UIIngame.h"
#include "ui/hud/UIWorldSelector.h"
#include "ui/popups/UIMessageNoRoom.h"
#include "ui/shops/UIDnaBankPanelWidget.h"

using Vellicor::Utils;
using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

namespace {

// Compared with a squared distance, which spares a square root for each candidate.
constexpr float kDropDistanceSqr = 4.0f;  // a partner within 2 units
// Spent once per egg found, so ten eggs take about a second to hatch.
constexpr float kMergerEggWait = 0.1f;
constexpr float kMergerMergeWait = 0.025f;
constexpr float kHighlightSeconds = 5.0f;
constexpr float kGemFlightSeconds = 0.9f;

void playSound(const std::string& inName) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play(inName);
}

}  // namespace

// The merger's share of the open-window count, held for as long as its routine lives and given back
// exactly once: when the routine ends, when it is stopped, or when its owner goes away.
class MergerGuard {
public:
    // The released flag is shared: the guard owns it, and the controller keeps a handle that
    // StopMerger locks to reach the same flag. Whichever side releases first sets it, and the
    // other then does nothing.
    explicit MergerGuard(GameController& inController)
        : controller_(inController.ref<GameController>()), released_(std::make_shared<bool>(false)) {
        ++inController.isGui;
        inController.mergerRunning_ = true;
        inController.mergerGuard_ = released_;
    }
    ~MergerGuard() { release(controller_.get(), *released_); }
    // A copy would give the share back when it is destroyed, while the routine is still running.
    MergerGuard(const MergerGuard&) = delete;
    MergerGuard& operator=(const MergerGuard&) = delete;

    static void release(GameController* inController, bool& inReleased) {
        if (inReleased) return;
        // Set before the controller is tested, so the share counts as returned even when the
        // controller is already gone and there is no counter left to correct.
        inReleased = true;
        if (!inController) return;
        --inController->isGui;
        inController->mergerRunning_ = false;
    }

private:
    Engine::Ref<GameController> controller_;
    std::shared_ptr<bool> released_;
};

// ---- merge on release -----------------------------------------------------------------------------

BranchType GameController::partnerBranch(int level, BranchType dropped) const {
    // The merged creature of the last shared level enters the branch on screen; above it, a creature
    // stays in its own branch.
    if (level + 1 < BRANCH_LEVEL) return BranchType::science;
    // Only the step into BRANCH_LEVEL looks at the screen: a pair one level below it yields a
    // creature of the branch the player is viewing, while a pair at BRANCH_LEVEL or above keeps
    // its own.
    if (level + 1 == BRANCH_LEVEL) return _dataManager->currentBranch;
    return dropped;
}

// Decides what a release does: nothing without a partner, the shuttle for a pair of the top level,
// a message when the next world is full, and otherwise a merge. Both creatures stay on the board
// in all cases but the last.
void GameController::CheckFuse(Engine::GameObject* creature) {
    if (!_dataManager) _dataManager = PersistentDataManager::Instance();
    if (!_dataManager || !creature) return;
    CreatureMover* dropped = creature->GetComponent<CreatureMover>();
    if (!dropped || dropped->toDeath) return;
    const int level = dropped->creatureLevel;
    // creatureId is used as the slot number and is clamped into the range of the slots.
    const int s = std::clamp(dropped->creatureId, 0, SLOTS - 1);
    const int w = std::clamp(Utils::getIndexEvoWorldOfCreature(level), 0, WORLDS - 1);
    // The dropped creature's own grid and position, whatever branch is on screen.
    CreatureGrid* grid = getCreaturesArrayOfWorld(w, dropped->creatureBranch);
    if (!grid) return;
    const Engine::Vector3 pos = creature->transform().position();
    const int cap = capacity();
    CreatureMover* partner = nullptr;
    // Takes the first match in slot order, not the nearest one, and leaves out creatures already
    // marked to die.
    for (int i = 0; i < SLOTS && i < cap && !partner; ++i) {
        CreatureMover* other = moverAt(*grid, w, i);
        if (other && other != dropped && !other->toDeath && other->creatureId != s &&
            other->creatureLevel == level &&
            Utils::fastDistanceSQR(other->transform().position(), pos) <= kDropDistanceSqr)
            partner = other;
    }
    if (!partner) return;
    // There is no level above the top one to merge into, so such a pair calls the shuttle unless
    // it is already active.
    if (level >= topLevel()) {
        if (!_dataManager->shuttle.IsActive()) ActivateShuttle();
        return;
    }
    const BranchType nextBranch = partnerBranch(level, dropped->creatureBranch);
    // The last level of a world merges into a creature of the next world, which therefore needs a
    // free place. This has to be known before the pair is removed, or the two would be lost
    // without a successor.
    if (w <= 5 && Utils::IsCreatureLastInWorld(level)) {
        const std::vector<WorldStruct>* next = getWorldStruct(w + 1, nextBranch);
        if (next && (*next)[static_cast<std::size_t>(w + 1)].creaturesNum >= cap) {
            if (UIIngame* hud = _uiIngame.get())
                if (UIMessageNoRoom* popup = hud->uiMessageNoRoom.get()) popup->Show();
            return;
        }
    }
    // Both are removed before the new creature is spawned, so their places are free again and a
    // merge works in a full world too. The drop position was copied earlier for that reason.
    removeCreature(creature);
    removeCreature(&partner->gameObject());
    playSound("fx_creature_merge_2");
    GM::sendMail(MailEnum::MERGE_CREATURE, partner);
    countMerge();
    SpawnCreature(level + 1, pos.xy(), 0, nextBranch);
    AddToGemVault(pos.xy());
    // As long as the first world has room, the icons of all worlds are put out; the automatic
    // merger does this only for the first one.
    if (_dataManager->worldData[0].creaturesNum < cap)
        if (UIIngame* hud = _uiIngame.get())
            if (UIWorldSelector* selector = hud->uiWorldSelector.get())
                for (int i = 0; i < WORLDS; ++i)
                    selector->ShowNewWorldIcon(i, false);
}

void GameController::countMerge() {
    ++_dataManager->questData.evosMerged;
    if (QuestManager* quests = QuestManager::instance) quests->RefreshValues();
}

// ---- the merger -----------------------------------------------------------------------------------

void GameController::OnMergerPressed() {
    if (!_dataManager) return;
    // A finished cooldown starts the merger, and one still running offers the speed-up window
    // instead.
    if (_dataManager->mergerCooldown <= 0.0f) {
        StartMerger();
    } else if (UIIngame* hud = _uiIngame.get()) {
        if (UIMergerSpeedup* speedup = hud->uiMergerSpeedup.get()) speedup->Show();
    }
}

// Restarts the cooldown and switches the HUD from icon to timer on every call, even if a merger is
// already at work.
void GameController::StartMerger() {
    if (!_dataManager) return;
    playSound("fx_sweep");
    _dataManager->mergerCooldown = MERGER_COOLDOWN;
    if (UIIngame* hud = _uiIngame.get()) {
        GOU::setActive(hud->uiMergerTimer, true);
        GOU::setActive(hud->icoMerger, false);
    }
    // One merger at a time: a reward or boost while it works adds nothing to what it already does.
    if (!mergerRunning_ && isActiveAndEnabled()) merger_ = StartCoroutine(PopEggs());
}

void GameController::StopMerger() {
    // The share is returned here first, without waiting for the routine's own guard to be
    // destroyed; the guard then finds the flag set. The lock fails when no merger is running, and
    // nothing is returned.
    if (const auto released = mergerGuard_.lock()) MergerGuard::release(this, *released);
    // At shutdown the runtime may already be gone, and then there is nothing to stop the routine
    // with.
    if (merger_ && Engine::Runtime::hasCurrent()) Engine::Runtime::current().stopRoutine(merger_);
    merger_ = {};
}

Engine::Routine GameController::PopEggs() {
    // Lives in the routine's own frame, so it is destroyed when the routine finishes and also when
    // it is stopped halfway through a wait.
    const MergerGuard guard(*this);
    const int n = capacity();
    for (int i = 0; i < n; ++i) {
        const CreatureMover* egg = moverAt(creaturesArray, 0, i);
        if (!egg || egg->creatureLevel != 0 || egg->toDeath) continue;
        co_await Engine::WaitForSeconds{kMergerEggWait};
        // Passes the slot and not the egg found before the wait, because that pointer may no
        // longer be valid.
        hatchByMerger(i);
    }
    co_await Engine::WaitForSeconds{kMergerMergeWait};
    // One merge per pass, with a short pause so that the player can follow it. Each merge turns
    // two creatures into one, so the loop must end: four of level 1 can become two of level 2 and
    // then one of level 3, after three merges.
    while (TryMergeCreatures())
        co_await Engine::WaitForSeconds{kMergerMergeWait};
}

bool GameController::hatchByMerger(int slot) {
    // Looked at again after the wait: the egg may have gone meanwhile.
    CreatureMover* egg = moverAt(creaturesArray, 0, slot);
    if (!egg || egg->creatureLevel != 0 || egg->toDeath) return false;
    const Engine::Vector2 pos = egg->transform().position().xy();
    // The slot is emptied before the spawn below, so the new creature does not find its egg still
    // in the grid.
    creaturesArray[0][static_cast<std::size_t>(slot)].reset();
    ++boardVersion;
    egg->toDeath = true;
    Engine::Object::Destroy(egg->gameObject());
    WorldStruct& world0 = _dataManager->worldData[0];
    CreatureStruct& saved = world0.creaturesArray[static_cast<std::size_t>(slot)];
    // The count drops only if the record had this place as taken; otherwise it would fall below
    // the number of occupied slots.
    if (saved.level >= 0) world0.creaturesNum = std::max(0, world0.creaturesNum - 1);
    saved.level = -1;
    // The creature appears where the egg lay, at a level that CalcSpawnLevel picks.
    SpawnCreature(CalcSpawnLevel(), pos, -1, BranchType::science);
    if (highlightFX) {
        Engine::GameObject& fx = Engine::Object::Instantiate(highlightFX, pos, &transform());
        Engine::Object::Destroy(fx, kHighlightSeconds);
    }
    GM::sendMail(MailEnum::EGGS);
    countEggQuest();
    return true;
}

bool GameController::TryMergeCreatures() {
    if (!_dataManager) return false;
    // The merger upgrade sets how far the search reaches: at 0 only the first world is searched,
    // and each step adds one more.
    const int lastWorld = std::clamp(_dataManager->upgradesData.merger, 0, WORLDS - 1);
    const int cap = capacity();
    for (int i = 0; i <= lastWorld; ++i)
        for (int j = 0; j < cap; ++j)
            if (CreatureMover* mover = moverAt(creaturesArray, i, j);
                mover && mover->creatureLevel > 0 && CheckFuseNoDistance(*mover))
                return true;
    return false;
}

// Merges a creature with any other of its level in the same world, wherever the two stand. It
// returns true only after a merge, which is what keeps PopEggs going.
bool GameController::CheckFuseNoDistance(CreatureMover& cMover) {
    const int level = cMover.creatureLevel;
    const int w = std::clamp(Utils::getIndexEvoWorldOfCreature(level), 0, WORLDS - 1);
    const Engine::Vector2 pos = cMover.transform().position().xy();
    const int cap = capacity();
    CreatureMover* partner = nullptr;
    for (int i = 0; i < cap && !partner; ++i) {
        CreatureMover* other = moverAt(creaturesArray, w, i);
        if (other && other != &cMover && !other->toDeath && other->creatureId != cMover.creatureId &&
            other->creatureLevel == level)
            partner = other;
    }
    // Unlike a drop by hand, a pair of the top level is left alone here and does not call the
    // shuttle.
    if (!partner || level >= topLevel()) return false;
    // A full next world makes this pair fail without a message, and the search goes on with other
    // creatures.
    if (Utils::IsCreatureLastInWorld(level) && w + 1 < WORLDS &&
        _dataManager->worldData[static_cast<std::size_t>(w + 1)].creaturesNum >= cap)
        return false;
    removeCreature(&cMover.gameObject());
    removeCreature(&partner->gameObject());
    GM::sendMail(MailEnum::MERGE_CREATURE, partner);
    countMerge();
    SpawnCreature(level + 1, pos, 0, BranchType::science);
    AddToGemVault(pos);
    if (_dataManager->worldData[0].creaturesNum < cap)
        if (UIIngame* hud = _uiIngame.get())
            if (UIWorldSelector* selector = hud->uiWorldSelector.get()) selector->ShowNewWorldIcon(0, false);
    return true;
}

// ---- the gem vault --------------------------------------------------------------------------------

void GameController::AddToGemVault(Engine::Vector2 creaturePos) {
    PersistentData& data = *_dataManager;
    if (data.evoMaxLevel <= 5 || !isDataInitialized) return;
    // Computed in 64 bits so that a high bank level cannot overflow the product.
    const std::int64_t vaultCap = static_cast<std::int64_t>(GEM_VAULT_CAP_START) +
                                  static_cast<std::int64_t>(GEM_VAULT_CAP_ADD) * data.dnaBankLevel;
    UIIngame* hud = _uiIngame.get();
    // Each merge is worth one gem until the vault is full. After that the value stands still, but
    // the panel and the reminders below are still updated.
    if (data.dnaBankValue < vaultCap) {
        ++data.dnaBankValue;
        Engine::GameObject* container = hud ? hud->fxContainer.get() : nullptr;
        const Engine::GameObject* target = hud ? hud->dnaBankGemTarget.get() : nullptr;
        if (container && target && hud->fx_GetGemCopy) {
            Engine::GameObject& gem = Engine::Object::Instantiate(hud->fx_GetGemCopy, worldToHud(creaturePos),
                                                                  &container->transform());
            // Hidden until its flight begins, when OnStart shows it.
            gem.SetActive(false);
            Engine::Tweens::DOMove(gem.transform(), target->transform().position(), kGemFlightSeconds)
                .SetEase(Engine::Ease::OutQuad)
                .OnStart([g = gem.ref()] { GOU::setActive(g, true); })
                .OnComplete([g = gem.ref()] {
                    if (Engine::GameObject* o = g.get()) Engine::Object::Destroy(*o);
                });
        }
    }
    if (!hud) return;
    if (UIDnaBankPanelWidget* bank = hud->dnaBankPanel.get()) bank->RefreshGems(data.dnaBankValue);
    auto& r = data.vaultReminder;
    const std::array<std::pair<int, bool*>, 7> reminders = {{{500, &r._500},
                                                             {1000, &r._1000},
                                                             {1500, &r._1500},
                                                             {2000, &r._2000},
                                                             {2500, &r._2500},
                                                             {5000, &r._5000},
                                                             {10000, &r._10000}}};
    // Each threshold reminds once, as its flag stays set in the player's data. A value of 1200
    // with no flag set yet triggers both 500 and 1000 in the same pass and leaves 1500 for later.
    for (const auto& [threshold, flag] : reminders)
        if (data.dnaBankValue >= threshold && !*flag) {
            *flag = true;
            hud->ShowVaultReminder();
        }
}
