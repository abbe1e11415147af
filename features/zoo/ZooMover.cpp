/*
 * Merges an alien with a matching neighbour and sets its income boost by level. CheckFuse goes
 * ahead only when the table has a next level; it then looks for a partner of the same type and
 * level in the game controller's list, and either replaces the pair with one alien a level higher
 * or, when that level isn't researched, shows the no-merge popup.
 */
#include "features/zoo/ZooMover.h"

#include <cmath>
#include <string>

#include "features/zoo/ZooCreaturePrototype.h"
#include "features/zoo/ZooManager.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageAlienNoMerge.h"

namespace {

std::string modelText(const ZooCreatureModel& inModel, const ZooCreaturePrototype* inTable) {
    const std::string name = inTable ? inTable->getNameByZooCreatureEnum(inModel.type) : std::string();
    return " level:" + std::to_string(inModel.level) + " type:" + name;
}

}  // namespace

float ZooMover::calculationCPSBoost() {
    // Doubles with each level: 0.1 at level 1, 0.2 at level 2, 0.4 at level 3.
    return 0.1f * std::pow(2.0f, static_cast<float>(model.level - 1));
}

void ZooMover::CheckFuse() {
    GameController* gc = _gameController ? _gameController : GameController::instance;
    if (!gc) return;
    const ZooCreaturePrototype* table = gc->zooPrototypes.get();
    ZooCreatureModel next = model;
    next.level = model.level + 1;
    if (!table || !table->getZooPrototype(next)) return;
    const int researched =
        Vellicor::Managers::GrandManager::ZooManager().getZooUnlockLevelByZooCreatureEnum(model.type);
    const auto self = std::find_if(gc->zooCreatures.begin(), gc->zooCreatures.end(),
                                   [this](const Engine::Ref<ZooMover>& m) { return m.get() == this; });
    // An alien that the controller's list doesn't hold is not merged; its object is destroyed
    // instead.
    if (self == gc->zooCreatures.end()) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    // Copied before RemoveZoo takes this alien, since the merged one is placed here.
    const Engine::Vector3 here = transform().position();
    ZooMover* partner = nullptr;
    // The first match in list order within MERGE_DISTANCE wins, even if another one is nearer.
    for (const Engine::Ref<ZooMover>& candidate : gc->zooCreatures) {
        ZooMover* other = candidate.get();
        if (!other || other == this || other->toDeath) continue;
        if (other->model.type != model.type || other->model.level != model.level) continue;
        if (Engine::Vector2::Distance(here.xy(), other->transform().position().xy()) <= MERGE_DISTANCE) {
            partner = other;
            break;
        }
    }
    if (!partner) return;
    // The level above must be researched: a level 2 pair merges from research level 3 up, while at
    // 2 it gets the popup.
    if (model.level < researched) {
        gc->RemoveZoo(*this, *partner);
        if (ZooMover* born = gc->SpawnZoo(next, true)) {
            born->transform().setPosition(here);
            if (SoundManager* sound = SoundManager::Instance()) sound->Play("fx_creature_merge_2");
        } else {
            Engine::Log::error("Not spawned zoo {{{}", modelText(next, table));
        }
        return;
    }
    const ZooPrototypes* own = table->getZooPrototype(model);
    const ZooPrototypes* upper = table->getZooPrototype(next);
    if (UIIngame* hud = gc->_uiIngame.get())
        if (UIMessageAlienNoMerge* popup = hud->uiAlienNoMerge.get())
            popup->Init(own ? own->icon : std::string(), upper ? upper->icon : std::string(),
                        table->getBiomeByZooCreatureEnum(model.type));
}
