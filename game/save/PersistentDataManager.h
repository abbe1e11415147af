#pragma once

#include <memory>

#include "core_library/simple/SimpleDoObject.h"
#include "game/framework/BeanTable.h"
#include "game/save/GameDataManager.h"
#include "game/save/IDataManager.h"
#include "platform/core/Component.h"

// The persistent manager object: kept across scene loads, it creates the service locator and the save
// coordinator when it wakes, registers itself and the live record as beans, gives everyone the live
// record and drains the mail bus once per frame. A second copy destroys itself.
class PersistentDataManager final : public Engine::Component, public IDataManager {
public:
    using PersistentData = Vellicor::Models::PersistentData;

    PersistentDataManager() = default;
    ~PersistentDataManager() override;

    // The live record, or null before the coordinator exists.
    static std::shared_ptr<PersistentData> Instance();
    static com::tamblix::simple::SimpleDoObject<std::shared_ptr<PersistentData>> SDOData();
    // The component; logs an error when there is none.
    static PersistentDataManager* getInst();
    // The component or null, quietly.
    static PersistentDataManager* existing();

    static const Vellicor::Bean::BeanTable& beanTable();

    std::shared_ptr<PersistentData> getData() override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    GameData::GameDataManager* coordinator() const { return coordinator_.get(); }

    // The live record as of the last load or reload.
    std::shared_ptr<PersistentData> SaveData;

private:
    void shutdown();

    static PersistentDataManager* _instance;
    std::unique_ptr<GameData::GameDataManager> coordinator_;
};
