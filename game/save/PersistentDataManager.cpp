/*
 * Gives access to the live save record and ties the save coordinator's lifetime to one kept
 * component. Awake claims the shared instance pointer, attaches the bean and then creates the
 * coordinator; Update ticks the publisher; shutdown undoes the set-up. The static accessors that
 * return the record ask GameDataManager for it, not this component.
 */
#include "game/save/PersistentDataManager.h"

#include "game/framework/BeanRef.h"
#include "game/framework/GrandManager.h"
#include "game/framework/KeptSingleton.h"
#include "game/framework/Publisher.h"
#include "game/save/PersistentData.h"
#include "platform/core/Runtime.h"
#include "platform/io/Files.h"
#include "platform/log/Log.h"

using Vellicor::Managers::GrandManager;

PersistentDataManager* PersistentDataManager::_instance = nullptr;

PersistentDataManager::~PersistentDataManager() {
    shutdown();
}

std::shared_ptr<PersistentDataManager::PersistentData> PersistentDataManager::Instance() {
    return GameData::GameDataManager::LocalData();
}

com::tamblix::simple::SimpleDoObject<std::shared_ptr<PersistentDataManager::PersistentData>>
PersistentDataManager::SDOData() {
    return com::tamblix::simple::SimpleDoObject<std::shared_ptr<PersistentData>>::of(Instance());
}

PersistentDataManager* PersistentDataManager::getInst() {
    if (!_instance)
        Engine::Log::error("PersistentDataManager not present in the scene. Please add GameManager object");
    return _instance;
}

PersistentDataManager* PersistentDataManager::existing() {
    return _instance;
}

const Vellicor::Bean::BeanTable& PersistentDataManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<PersistentDataManager>().provides<IDataManager>();
    return table;
}

std::shared_ptr<PersistentDataManager::PersistentData> PersistentDataManager::getData() {
    return Instance();
}

void PersistentDataManager::Awake() {
    Engine::Log::info("PersistentDataManager awake");
    if (!Vellicor::Managers::KeptSingleton::claim(_instance, *this,
                                                  "More than one PersistentDataManager in the scene"))
        return;
    // Reached only by the copy that won the claim, so a duplicate attaches no bean and its
    // coordinator_ stays null.
    GrandManager::attachBean(Vellicor::Bean::BeanRef::of(this));
    coordinator_ = std::make_unique<GameData::GameDataManager>(Engine::Files::current());
    coordinator_->registerLive();
}

void PersistentDataManager::Update() {
    // A duplicate that still gets an Update must not tick the publisher a second time in the
    // frame.
    if (_instance == this) GrandManager::Publisher().tick();
}

void PersistentDataManager::OnDestroy() {
    shutdown();
}

void PersistentDataManager::shutdown() {
    // OnDestroy and the destructor both come here. The first call clears _instance, so the second
    // does nothing, and a duplicate never tears down the kept copy's state.
    if (_instance != this) return;
    coordinator_.reset();
    GrandManager::deattachDestroyed(*this);
    SaveData.reset();
    _instance = nullptr;
}
