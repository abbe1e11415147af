// The zoo side of the board controller: spawning and removing the aliens, their draw order, the zoo's
// recount, and the switch of camera and canvases between the board and the zoo.
#include <algorithm>
#include <string>

#include "features/laboratory/LabController.h"
#include "features/zoo/ZooController.h"
#include "features/zoo/ZooCreaturePrototype.h"
#include "features/zoo/ZooManager.h"
#include "features/zoo/ZooMover.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "ui/hud/UIIngame.h"

using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

namespace {

constexpr float kCameraDepth = -10.0f;
constexpr float kHighlightSeconds = 5.0f;

ZooManager& zoo() {
    return Vellicor::Managers::GrandManager::ZooManager();
}

}  // namespace

// Falls back to the number of the type when there is no controller, no table or no name. Type 3 at
// level 2 as spawn 7 is then called "3_L2_7".
std::string GameController::zooCreatureName(const ZooCreatureModel& inModel, int inNumber) {
    const ZooCreaturePrototype* table = instance ? instance->zooPrototypes.get() : nullptr;
    std::string type = table ? table->getNameByZooCreatureEnum(inModel.type) : std::string();
    if (type.empty()) type = std::to_string(static_cast<int>(inModel.type));
    return type + "_L" + std::to_string(inModel.level) + "_" + std::to_string(inNumber);
}

// Places one alien, adds it to the living list and recounts the zoo. Returns null, with both lists
// unchanged, when the model has no template or the template has no ZooMover. Pass false for
// isAddToDataManager when the alien is already in the record, or it would be stored twice.
ZooMover* GameController::SpawnZoo(const ZooCreatureModel& model, bool isAddToDataManager) {
    const ZooCreaturePrototype* table = zooPrototypes.get();
    const ZooPrototypes* entry = table ? table->getZooPrototype(model) : nullptr;
    if (!entry || !entry->prototype) return nullptr;
    LabController* lab = _labController.get();
    // Stays empty without a lab or when the biome index lies beyond zooBounds.
    Area area;
    if (lab) {
        const auto biome = static_cast<std::size_t>(table->getBiomeByZooCreatureEnum(model.type));
        if (biome < lab->zooBounds.size()) area = lab->zooBounds[biome];
    }
    Engine::Vector2 at = lab ? lab->spawnPoint : Engine::Vector2{};
    // Until the data is initialized, aliens are scattered at random over their biome's box; later
    // ones appear at the lab's spawn point.
    if (!isDataInitialized) {
        if (const Engine::BoxCollider2D* box = area.get()) {
            const Engine::Bounds b = box->bounds();
            at = Vellicor::Utils::RandomPointInBox(b.center.xy(), b.size.xy());
        }
    }
    spawnPosition = at;
    Engine::Transform* container =
        lab && lab->creatureContainer ? &lab->creatureContainer->transform() : nullptr;
    Engine::GameObject& alien = Engine::Object::Instantiate(entry->prototype, {at.x, at.y, 0.0f}, container);
    // The number grows with each spawn and does not depend on the size of the list, so removals do
    // not make it repeat.
    alien.setName(zooCreatureName(model, zooSpawns_++));
    ZooMover* mover = alien.GetComponent<ZooMover>();
    if (!mover) {
        Engine::Log::error("SpawnZoo: the template of {} has no ZooMover", alien.name());
        Engine::Object::Destroy(alien);
        return nullptr;
    }
    mover->Init(model, area, zoo().spawning(model));
    if (highlightFX) {
        // The effect is a child of the alien, so it goes with it if the alien is removed before
        // the five seconds are over.
        Engine::GameObject& fx =
            Engine::Object::Instantiate(highlightFX, {at.x, at.y, 0.0f}, &alien.transform());
        Engine::Object::Destroy(fx, kHighlightSeconds);
    }
    // Stores the mover's own model, so this has to come after Init.
    if (isAddToDataManager && _dataManager) _dataManager->zooCreatures.push_back(mover->model);
    zooCreatures.push_back(mover->ref<ZooMover>());
    // The newest alien takes the last index: as the fourth in the list it gets position 3.
    SetSort(alien, static_cast<int>(zooCreatures.size()) - 1);
    calculationZoo();
    return mover;
}

// The record holds models, not objects, so the alien is found there by type and level. Equal
// aliens are interchangeable, and just the first match is erased, so a twin keeps its entry.
void GameController::RemoveZoo(ZooMover& inMover) {
    if (_dataManager) {
        auto& saved = _dataManager->zooCreatures;
        const auto found = std::find_if(saved.begin(), saved.end(), [&](const ZooCreatureModel& m) {
            return m.type == inMover.model.type && m.level == inMover.model.level;
        });
        if (found != saved.end()) saved.erase(found);
    }
    // Also drops refs whose alien is already gone.
    std::erase_if(zooCreatures, [&](const Engine::Ref<ZooMover>& m) { return m.get() == &inMover || !m; });
    inMover.releaseController();
    Engine::Object::Destroy(inMover.gameObject());
    // Follows the erase, so the removed alien no longer adds to the boost.
    calculationZoo();
}

// The two must be different aliens, since each call takes one entry out of the record. The draw
// order is closed up once, after both have gone.
void GameController::RemoveZoo(ZooMover& inFirst, ZooMover& inSecond) {
    RemoveZoo(inFirst);
    RemoveZoo(inSecond);
    Resorting();
}

// Clears only the living aliens; the saved list stays, and mCPSBoost keeps its value until the
// next calculationZoo.
void GameController::despawnLivingZoo() {
    for (const Engine::Ref<ZooMover>& m : zooCreatures)
        if (ZooMover* mover = m.get()) {
            mover->releaseController();
            Engine::Object::Destroy(mover->gameObject());
        }
    zooCreatures.clear();
}

// The position is the index in the living list, so later aliens have higher positions.
void GameController::Resorting() {
    for (std::size_t i = 0; i < zooCreatures.size(); ++i)
        if (ZooMover* mover = zooCreatures[i].get()) SetSort(mover->gameObject(), static_cast<int>(i));
}

void GameController::SetSort(Engine::GameObject& inObject, int inPosition) {
    if (BaseMover* mover = inObject.GetComponent<BaseMover>()) mover->setSortPosition(inPosition);
}

// The boost is summed afresh on each call rather than adjusted, so it cannot drift as aliens come
// and go. An empty zoo gives 0.
void GameController::calculationZoo() {
    if (LabController* lab = _labController.get()) lab->RefreshAlienDNAPS();
    float boost = 0.0f;
    for (const Engine::Ref<ZooMover>& m : zooCreatures)
        if (ZooMover* mover = m.get()) boost += mover->getCPSBoost();
    mCPSBoost = boost;
}

// The board's camera height follows currentWorld, which counts from one: for world 3 it is 2 *
// WORLD_HEIGHT.
Engine::Vector3 GameController::cameraTargetOf(GameMode inMode) const {
    if (inMode == GameMode::zoo) {
        const LabController* lab = _labController.get();
        const Engine::Vector2 at = lab ? lab->incubatorPos : Engine::Vector2{};
        return {at.x, at.y, kCameraDepth};
    }
    return {0.0f, BoardGeometry::WORLD_HEIGHT * static_cast<float>(currentWorld - 1), kCameraDepth};
}

// The camera jumps here instead of gliding. The lab is refreshed before its canvas appears, and
// the mail goes last, when currentGameMode already holds the new mode.
void GameController::SwitchGameMode(GameMode inMode) {
    if (inMode == currentGameMode) return;
    if (inMode == GameMode::zoo)
        if (LabController* lab = _labController.get()) lab->RefreshLab();
    GOU::setActive(canvasMain, inMode == GameMode::normal);
    GOU::setActive(canvasZoo, inMode == GameMode::zoo);
    if (Engine::Camera* camera = Engine::Camera::main()) {
        // A world switch still moving the camera would carry it off the zoo.
        Engine::Tweens::Kill(camera->transform());
        isSwitchingWorld = false;
        // currentWorld already names the destination of a switch cut short above, so coming back
        // from the zoo lands on that world and not between two.
        camera->transform().setPosition(cameraTargetOf(inMode));
    }
    currentGameMode = inMode;
    GM::sendMail(MailEnum::SWITCH_GAMEMODE, inMode);
}

void GameController::SwitchToZoo() {
    if (UIIngame* hud = _uiIngame.get()) GOU::setActive(hud->icoNewZoo, false);
    SwitchGameMode(GameMode::zoo);
}

void GameController::SwitchFromZoo() {
    SwitchGameMode(GameMode::normal);
}
