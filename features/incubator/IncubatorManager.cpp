/*
 * Takes eggs from the inventory into incubators and turns finished ones into zoo creatures. init
 * builds one controller per entry of the saved list, and until it has run the look-ups find
 * nothing. unlock, put, putToFree and open test their conditions first and return false when one
 * fails; on success they send INCUBATOR_REFRESH. The controllers hold no timer state of their own,
 * so the saved record stays the single source for it.
 */
#include "features/incubator/IncubatorManager.h"

#include <algorithm>
#include <vector>

#include "features/incubator/BiomeManager.h"
#include "features/incubator/IncubatorController.h"
#include "features/inventory/Item.h"
#include "features/zoo/ZooCreatureModel.h"
#include "features/zoo/ZooCreaturePrototype.h"
#include "features/zoo/ZooManager.h"
#include "features/zoo/ZooMover.h"
#include "game/board/GameController.h"
#include "game/framework/BeanRef.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/save/PersistentData.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UINewAlien.h"

using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;

namespace {

// chooseAlien tries the creature numbers 0 to 8 and openCheat draws from the same range, so a
// creature numbered 9 or higher takes part in neither.
constexpr int kAlienTypes = 9;

}  // namespace

IncubatorManager::IncubatorManager() = default;
IncubatorManager::~IncubatorManager() = default;

const Vellicor::Bean::BeanTable& IncubatorManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<IncubatorManager>()
            .inject(&IncubatorManager::_data)
            .inject(&IncubatorManager::_GC)
            .inject(&IncubatorManager::_biome)
            .handle<&IncubatorManager::init>(MailEnum::GC_START)
            .handle<&IncubatorManager::before_init>(MailEnum::BEFORE_REFRESH_AFTER_SLEEP);
    return table;
}

void IncubatorManager::init() {
    if (!_data) {
        Engine::Log::error("IncubatorManager: no saved record; no incubators");
        return;
    }
    const std::shared_ptr<Vellicor::Models::PersistentData> live = _data.shared();
    // After a restore the existing controllers are moved to the new record instead of being
    // rebuilt, so pointers to them stay valid.
    for (const Controller& controller : incubators)
        if (controller->record() != live.get()) controller->rebind(live);
    // Starts at the current count, so a repeated GC_START adds only what is missing, and a
    // controller's position equals its index in the record.
    for (std::size_t i = incubators.size(); i < live->incubatorEggs.size(); ++i) {
        auto controller = std::make_shared<IncubatorController>(live, i);
        // Attached as a bean because getTargetTime reads the upgrade through the injected _biome
        // and takes nothing off when that is missing.
        GrandManager::attachBean(Vellicor::Bean::BeanRef::of(controller));
        incubators.push_back(std::move(controller));
    }
}

void IncubatorManager::before_init() {
    // Only fills an empty list; moving existing controllers to another record is left to GC_START.
    if (incubators.empty()) init();
}

IncubatorController* IncubatorManager::getUnlocked() const {
    for (const Controller& c : incubators)
        if (IncubatorController::isUnlocked(*c)) return c.get();
    return nullptr;
}

IncubatorController* IncubatorManager::getUnlockedAndNotHasEgg() const {
    for (const Controller& c : incubators)
        if (IncubatorController::isUnlocked(*c) && IncubatorController::isNotHasEgg(*c)) return c.get();
    return nullptr;
}

IncubatorController* IncubatorManager::getNearestFinish() const {
    IncubatorController* nearest = nullptr;
    // Effective ends are compared, not stored ones: an egg stored to end in 10 hours with 3 hours
    // of upgrade comes before one ending in 8 hours without any. Overdue eggs count too, and on a
    // tie the earlier incubator wins.
    for (const Controller& c : incubators)
        if (c->unlocked() && c->hasEgg() && (!nearest || c->getTargetTime() < nearest->getTargetTime()))
            nearest = c.get();
    return nearest;
}

int IncubatorManager::getSumCountOpened() const {
    int sum = 0;
    for (const Controller& c : incubators)
        sum += c->countOpened();
    return sum;
}

bool IncubatorManager::unlock(IncubatorController& inController) {
    if (inController.unlocked() || !_data) return false;
    const std::size_t index = inController.index();
    // Prices are listed by incubator index, so an incubator beyond the list has no price and
    // cannot be unlocked.
    if (index >= unlockIncubatorGems.size()) return false;
    const int price = unlockIncubatorGems[index];
    // A balance equal to the price is enough. This test must stay ahead of GemsSpend, whose
    // outcome is not looked at here.
    if (_data->GemsTotal() < price) return false;
    _data->GemsSpend(price, "Incubator", "Unlocked");
    IncubatorController::unlock(inController);
    refreshMail(inController);
    return true;
}

bool IncubatorManager::putToFree(BiomeEnum inBiome) {
    IncubatorController* free = getUnlockedAndNotHasEgg();
    // The look-up has already made sure that the incubator is unlocked and empty, so put's checks
    // are not repeated.
    return free && startWithEgg(*free, inBiome);
}

bool IncubatorManager::put(IncubatorController& inController, BiomeEnum inBiome) {
    if (!inController.unlocked() || inController.hasEgg()) return false;
    return startWithEgg(inController, inBiome);
}

bool IncubatorManager::startWithEgg(IncubatorController& inController, BiomeEnum inBiome) {
    if (!_data) return false;
    // Eggs are kept apart by biome, and the biome's number serves as the item's second key.
    const Item* egg = _data->inventory.getItem(ItemEnum::EGG, static_cast<int>(inBiome));
    // The egg has to leave the inventory before the timer starts; if it cannot be spent, the
    // incubator stays empty.
    if (!egg || !_data->inventory.Spent(*egg)) return false;
    inController.start(inBiome);
    refreshMail(inController);
    return true;
}

ZooCreatureEnum IncubatorManager::chooseAlien(const IncubatorController& inController) const {
    // The first egg opened in the first incubator gives a unicorn whatever its biome. countOpened
    // rises on opening, so this applies only once per record.
    if (inController.index() == 0 && inController.countOpened() == 0) return ZooCreatureEnum::unicorn;
    const GameController* gc = _GC ? _GC.get() : GameController::instance;
    const ZooCreaturePrototype* table = gc ? gc->zooPrototypes.get() : nullptr;
    std::vector<ZooCreatureEnum> candidates;
    for (int t = 0; t < kAlienTypes; ++t) {
        const auto type = static_cast<ZooCreatureEnum>(t);
        // Without a prototype table nothing matches, and the fallback below decides.
        if (table && table->getBiomeByZooCreatureEnum(type) == inController.typeEgg())
            candidates.push_back(type);
    }
    if (candidates.empty()) return ZooCreatureEnum::cat;
    // The upper bound is exclusive: three candidates give an index of 0, 1 or 2.
    return candidates[static_cast<std::size_t>(
        Engine::Random::Range(0, static_cast<int>(candidates.size())))];
}

bool IncubatorManager::open(IncubatorController& inController) {
    if (!inController.unlocked() || !inController.hasEgg() || !inController.isFinished()) return false;
    GameController* gc = _GC ? _GC.get() : GameController::instance;
    ZooCreatureModel alien;
    // Chosen before the incubator is emptied, because the choice depends on countOpened, which
    // open raises.
    alien.type = chooseAlien(inController);
    alien.level = 1;
    const ZooCreaturePrototype* table = gc ? gc->zooPrototypes.get() : nullptr;
    // The last point at which opening can fail; the incubator has not been changed yet.
    if (!_data || !table || !table->getZooPrototype(alien)) {
        // Without a zoo to take it the egg stays where it is.
        Engine::Log::error("Incubator {}: no zoo for a hatched alien of type {}; the egg is kept",
                           inController.index(), static_cast<int>(alien.type));
        return false;
    }
    // Emptied before anything is saved, so a saved record never holds both the egg and its alien.
    inController.open();
    // gc cannot be null here, since the table tested above was reached through it.
    gc->SpawnZoo(alien, true);
    if (UIIngame* hud = gc->_uiIngame.get())
        if (UINewAlien* popup = hud->uiNewAlien.get()) popup->SetImage(alien.type);
    GrandManager::ZooManager().unclockFirstZooFromIncubator(alien.type);
    // Saved after the spawn and the zoo unlock, so one write covers both along with the emptied
    // incubator.
    _data->Save(false);
    refreshMail(inController);
    return true;
}

// Skips the checks for lock, egg and timer, and draws from the whole range regardless of biome. It
// still counts as an opening of the first incubator, so that one no longer gives its unicorn
// afterwards.
void IncubatorManager::openCheat() {
    if (incubators.empty() || !_data) return;
    GameController* gc = _GC ? _GC.get() : GameController::instance;
    if (!gc) return;
    const int random = Engine::Random::Range(0, kAlienTypes);
    Engine::Log::info("random: {}", random);
    ZooCreatureModel alien;
    alien.type = static_cast<ZooCreatureEnum>(random);
    alien.level = 1;
    Engine::Log::info("ZooCreatureEnum: {}", random);
    incubators.front()->open();
    ZooMover* mover = gc->SpawnZoo(alien, true);
    Engine::Log::info("mover: {}", mover ? "spawned" : "null");
    _data->Save(false);
}

void IncubatorManager::refreshMail(IncubatorController& inController) {
    // The mail carries the shared pointer, which the reference alone does not provide, so the list
    // is searched for it. A controller outside the list sends nothing.
    for (const Controller& c : incubators)
        if (c.get() == &inController) GM::sendMail(MailEnum::INCUBATOR_REFRESH, c);
}
