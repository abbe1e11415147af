/*
 * Keeps the zoo scene and its HUD in step with the saved record and the incubators, and moves the
 * zoo camera. Start draws the first state, the INCUBATOR_REFRESH mail runs RefreshLab for the egg,
 * boost, storage and unlocked count, and Update rewrites just the egg countdown. LevelUpBiome
 * changes the saved level first and then announces and redraws it, so whatever reads the record
 * afterwards sees the new level. The HUD, the record and the injected managers may each be absent,
 * and the part that needs them is then skipped.
 */
#include "features/laboratory/LabController.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "features/incubator/IncubatorController.h"
#include "features/incubator/IncubatorManager.h"
#include "features/inventory/ItemEnum.h"
#include "features/zoo/ZooManager.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/Transform.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"
#include "ui/hud/UIIngame.h"
#include "ui/laboratory/UILaboratory.h"
#include "ui/laboratory/UIStorageDNA.h"

using Vellicor::Localizator;
using Vellicor::Utils;
using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

namespace {

// Camera targets are flat points, so each move has to supply this z itself.
constexpr float kCameraDepth = -10.0f;
// 8 hours: 8 * 3600 seconds.
constexpr int kBoostEggSeconds = 28800;
// 24 hours; a longer wait is displayed as this value, so 100000 seconds left reads as 86400.
constexpr float kTimerCapSeconds = 86400.0f;

// Gives an empty name when the window is absent or the biome has no image. A negative biome turns
// into a huge unsigned index and fails the same bound check.
std::string eggSpriteOf(BiomeEnum inBiome) {
    const UIIngame* hud = GameController::hud();
    const UILaboratory* window = hud ? hud->uiLaboratory.get() : nullptr;
    const auto biome = static_cast<std::size_t>(inBiome);
    return window && biome < window->eggImages.size() ? window->eggImages[biome] : std::string();
}

}  // namespace

LabController* LabController::instance = nullptr;

const Vellicor::Bean::BeanTable& LabController::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<LabController>()
            .inject(&LabController::_incubatorManager)
            .inject(&LabController::_zooManager)
            .handle<&LabController::RefreshLab>(MailEnum::INCUBATOR_REFRESH);
    return table;
}

void LabController::Awake() {
    instance = this;
}

void LabController::OnDestroy() {
    // Clears the pointer only if it is still this object's, so a controller that woke later keeps
    // its registration.
    if (instance == this) instance = nullptr;
}

void LabController::Start() {
    _gameController = GameController::instance;
    if (UIIngame* hud = GameController::hud()) hud->RefreshAlienDNAValue();
    RefreshBiomesLevelState();
    RefreshIncubators();
}

void LabController::RefreshLab() {
    // The instance is reachable from Awake on, so a refresh can come before Start has filled this
    // pointer.
    if (!_gameController) _gameController = GameController::instance;
    refreshEgg();
    UIIngame* hud = GameController::hud();
    if (hud && _gameController) {
        // Rounds to a whole percent instead of truncating: a float 1.15 is stored slightly low and
        // gives 114.999..., which a plain cast would show as 114.
        const double boost = std::nearbyint(static_cast<double>(_gameController->mCPSBoost) * 100.0);
        GOU::setText(
            hud->labMultiplierText,
            Localizator::GetLocFormat("ui_lab_multiplier", {std::to_string(static_cast<long long>(boost))}));
    }
    const auto data = PersistentDataManager::Instance();
    if (hud && data) {
        GOU::setActive(hud->alienDNAStorageButton, data->alienDNAStored > 0.0f);
        if (UIStorageDNA* storage = hud->uiStorageDNA.get()) storage->RefreshValue();
    }
    RefreshIncubators();
}

// Shows the egg of the incubator nearest to its finish, or hides the egg object when the manager
// or such an incubator is absent.
void LabController::refreshEgg() {
    IncubatorManager* incubators = _incubatorManager.get();
    const IncubatorController* nearest = incubators ? incubators->getNearestFinish() : nullptr;
    if (!nearest) {
        GOU::setActive(eggObject, false);
        return;
    }
    GOU::setActive(eggObject, true);
    if (Engine::SpriteRenderer* sprite = eggSprite.get()) sprite->sprite = eggSpriteOf(nearest->typeEgg());
    const auto data = PersistentDataManager::Instance();
    // The badge also calls for attention when an unlocked incubator stands empty and a swamp egg
    // is in the inventory; stored eggs of other biomes do not count here.
    const bool swampEggWaits =
        incubators->getUnlockedAndNotHasEgg() && data &&
        data->inventory.getItemCount(ItemEnum::EGG, static_cast<int>(BiomeEnum::SWAMP)) > 0;
    // The badge is only ever shown here; opening the laboratory hides it.
    if (nearest->isFinished() || swampEggWaits)
        if (UIIngame* hud = GameController::hud()) GOU::setActive(hud->icoNewLab, true);
}

// Counts afresh into a local, so repeated calls do not add up; without a manager the result is 0.
void LabController::RefreshIncubators() {
    int unlocked = 0;
    if (const IncubatorManager* incubators = _incubatorManager.get())
        for (const auto& incubator : incubators->getAll())
            if (incubator && incubator->unlocked()) ++unlocked;
    incubatorsUnlocked = unlocked;
}

// An index outside the known biomes falls through to the grass list, as a reference must be
// returned in any case.
const std::vector<LabController::Object>& LabController::statesOf(int inBiome) const {
    switch (static_cast<BiomeEnum>(inBiome)) {
        case BiomeEnum::SWAMP:
            return biomeStatesSwamp;
        case BiomeEnum::DESERT:
            return biomeStatesDesert;
        case BiomeEnum::GRASS:
            break;
    }
    return biomeStatesGrass;
}

void LabController::RefreshBiomesLevelState() {
    const auto data = PersistentDataManager::Instance();
    // With no record or no levels the steps keep the state they have in the scene.
    if (!data || data->biomeLevel.empty()) return;
    for (std::size_t i = 0; i < biomeStatesSwamp.size(); ++i)
        for (int biome = 0; biome < BIOMES; ++biome) {
            const std::vector<Object>& states = statesOf(biome);
            const auto b = static_cast<std::size_t>(biome);
            // A shorter list or level array leaves its missing steps alone.
            if (i >= states.size() || b >= data->biomeLevel.size()) continue;
            // At level 2 steps 0 and 1 are shown and step 2 is hidden.
            GOU::setActive(states[i], data->biomeLevel[b] > static_cast<int>(i));
        }
}

void LabController::RefreshAlienDNAPS() {
    const auto data = PersistentDataManager::Instance();
    // The zoo's recount may come before the laboratory is registered and injected.
    const ZooManager& zoo = _zooManager ? *_zooManager : Vellicor::Managers::GrandManager::ZooManager();
    if (!data) return;
    // The sum goes into the record before it is formatted, so the label shows the recorded rate; a
    // missing HUD skips just the text.
    data->alienDNAPS = zoo.sumDNAps();
    if (const UIIngame* hud = GameController::hud())
        GOU::setText(hud->alienDNAPSValueText,
                     Utils::RoundNumber(data->alienDNAPS) + "/" + Localizator::GetLoc("sys_sec"));
}

void LabController::LevelUpBiome(int ind) {
    const auto data = PersistentDataManager::Instance();
    // The index is checked against the fixed biome count, which bounds the camera and effect
    // arrays, and against the saved array, which may be shorter.
    if (!data || ind < 0 || ind >= BIOMES || static_cast<std::size_t>(ind) >= data->biomeLevel.size()) return;
    // A reference into the record, so the increment below changes the saved data directly.
    int& level = data->biomeLevel[static_cast<std::size_t>(ind)];
    // With ten steps, level 9 still rises to 10 and level 10 is refused before anything is sent or
    // shown.
    if (level >= topBiomeLevel()) return;
    ++level;
    // Sent after the increment so that handlers read the new level.
    GM::sendMail(MailEnum::BIOME_REFRESH, static_cast<BiomeEnum>(ind));
    RefreshAlienDNAPS();
    MoveCameraToBiome(ind);
    const Object& fx = biomeFxLevelUp[static_cast<std::size_t>(ind)];
    // Switching off before on lets the effect start again even if it is still active from the
    // previous level-up.
    GOU::setActive(fx, false);
    GOU::setActive(fx, true);
    RefreshBiomesLevelState();
}

void LabController::MoveCameraToSpawn() {
    MoveCameraToPos(spawnPoint);
}

void LabController::MoveCameraToBiome(int inBiome) {
    // An unknown biome leaves the camera where it is.
    if (inBiome >= 0 && inBiome < BIOMES) MoveCameraToPos(biomesPos[static_cast<std::size_t>(inBiome)]);
}

void LabController::MoveCameraToIncubator() {
    MoveCameraToPos(incubatorPos);
}

// Shared end of the camera moves: the target is pulled into the bounds if there are any, and used
// unchanged otherwise.
void LabController::MoveCameraToPos(Engine::Vector2 inPosition) {
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    if (const Engine::BoxCollider2D* bounds = zooCameraBounds.get())
        inPosition = bounds->ClosestPoint(inPosition);
    camera->transform().setPosition({inPosition.x, inPosition.y, kCameraDepth});
}

// Does nothing when no incubator is unlocked.
void LabController::BoostEggTime() {
    IncubatorManager* incubators = _incubatorManager.get();
    if (IncubatorController* first = incubators ? incubators->getUnlocked() : nullptr)
        first->boostFly(kBoostEggSeconds);
}

void LabController::Update() {
    refreshTimer();
}

void LabController::refreshTimer() {
    UIIngame* hud = GameController::hud();
    // Runs every frame, so it leaves before any lookup when there is no label to write.
    if (!hud || !hud->zooEggTimerText) return;
    IncubatorManager* incubators = _incubatorManager.get();
    const IncubatorController* nearest = incubators ? incubators->getNearestFinish() : nullptr;
    if (!nearest || !nearest->hasEgg()) {
        GOU::setText(hud->zooEggTimerText, Localizator::GetLoc("ui_lab_incubator_inactive"));
        return;
    }
    const float left = nearest->getSecondsToEnd();
    // Exactly 0 seconds already counts as ready. Inside the positive branch only the upper limit
    // of the clamp can take effect.
    GOU::setText(hud->zooEggTimerText,
                 left > 0.0f ? Utils::SecondsToTimeFormatHMS(std::clamp(left, 0.0f, kTimerCapSeconds))
                             : Localizator::GetLoc("ui_lab_incubator_ready"));
}
