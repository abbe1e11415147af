/*
 * Checks that adding a PersistentDataManager creates the save coordinator and publishes the
 * component and the live record, and that both are withdrawn when the engine ends. The result is
 * observed through the static accessors and through a bean with two injected fields. Frames are
 * run by hand, which lets a pending destruction take effect and drains the message bus. The last
 * test does without the fixture, so that its bean outlives the world.
 */
#include "game/save/PersistentDataManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/framework/BeanRef.h"
#include "game/framework/BeanTable.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Inject.h"
#include "game/save/PersistentData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/LogCapture.h"
#include "tests/game/save/SaveTestSupport.h"

namespace {

using SaveTest::PersistentData;
using Vellicor::Managers::GrandManager;
using Vellicor::Observer::MailEnum;

// A bean that asks for both ways to the saved record.
class SavedRecordUser {
public:
    // The table is built on the first call and then shared. It names the fields to fill by member
    // pointer, so a new Inject field has to be added here as well.
    static const Vellicor::Bean::BeanTable& beanTable() {
        static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<SavedRecordUser>()
                                                           .inject(&SavedRecordUser::dataManager)
                                                           .inject(&SavedRecordUser::_data);
        return table;
    }
    Vellicor::Bean::Inject<IDataManager> dataManager;
    Vellicor::Bean::Inject<PersistentData> _data;
};

class PersistentDataManagerTest : public ::testing::Test {
protected:
    // The bean is attached before any manager exists, so its fields are filled later, when the
    // component registers itself.
    PersistentDataManagerTest() : user(std::make_shared<SavedRecordUser>()) {
        GrandManager::attachBean(Vellicor::Bean::BeanRef::of(user));
    }
    // Runs before the members are destroyed, so the bean is detached while world and user both
    // still exist.
    ~PersistentDataManagerTest() override { GrandManager::deattachBean(Vellicor::Bean::BeanRef::of(user)); }

    // The component is awake when this returns: the tests read its state without running a frame.
    // The runtime owns it, so the reference is valid no longer than its object.
    PersistentDataManager& create(const std::string& inName) {
        return world.test().runtime().createObject(inName).AddComponent<PersistentDataManager>();
    }

    SaveTest::SaveWorld world;
    SaveTest::Probes probes;
    std::shared_ptr<SavedRecordUser> user;
};

TEST_F(PersistentDataManagerTest, WakingCreatesTheCoordinatorAndRegistersItselfAndTheLiveRecord) {
    // The accessors are static, so this also shows that no record is left over from an earlier
    // test.
    EXPECT_EQ(PersistentDataManager::Instance(), nullptr);
    PersistentDataManager& manager = create("PersistentManager");
    ASSERT_NE(manager.coordinator(), nullptr);
    const auto live = PersistentDataManager::Instance();
    ASSERT_TRUE(live);
    EXPECT_EQ(manager.getData(), live);
    EXPECT_EQ(manager.SaveData, live);
    EXPECT_EQ(PersistentDataManager::getInst(), &manager);
    EXPECT_TRUE(PersistentDataManager::SDOData().IsNotEmpty());
    EXPECT_TRUE(world.files().exists(world.state()));
    // The bean holds an interface pointer, so the component's address is converted to that base
    // before the two are compared.
    EXPECT_EQ(user->dataManager.get(), static_cast<IDataManager*>(&manager));
    EXPECT_EQ(user->_data.get(), live.get());
}

TEST_F(PersistentDataManagerTest, ItSurvivesSceneLoadsAndASecondCopyDestroysItself) {
    auto& runtime = world.test().runtime();
    // The new scene creates nothing, so an object found after the change must have survived from
    // before it.
    runtime.registerScene("Next", [](Engine::Scene&) {});
    PersistentDataManager& manager = create("PersistentManager");
    const auto live = PersistentDataManager::Instance();

    Engine::LogCapture log;
    create("PersistentManager (copy)");
    EXPECT_TRUE(log.contains("warning: More than one PersistentDataManager in the scene"));
    // The second copy is looked up after a frame, once its destruction has taken effect.
    world.test().frames(1);
    EXPECT_EQ(runtime.find("PersistentManager (copy)"), nullptr);
    EXPECT_EQ(PersistentDataManager::getInst(), &manager);
    EXPECT_EQ(PersistentDataManager::Instance(), live);

    runtime.loadScene("Next");
    ASSERT_NE(runtime.find("PersistentManager"), nullptr);
    EXPECT_EQ(PersistentDataManager::Instance(), live);
}

TEST_F(PersistentDataManagerTest, ItDrainsTheBusOncePerFrame) {
    create("PersistentManager");
    int copies = 0;
    // The combined mask asks for the copy sent after the drain. Two mails of the same kind lead to
    // one such copy in the next frame, and a frame without new mail adds none, so the count goes
    // 0, 1, 1.
    probes.on(MailEnum::MERGE_CREATURE | MailEnum::AFTER_TICK, [&](const auto&) { ++copies; });
    Vellicor::Managers::GM::sendMail(MailEnum::MERGE_CREATURE, 1);
    Vellicor::Managers::GM::sendMail(MailEnum::MERGE_CREATURE, 2);
    EXPECT_EQ(copies, 0);
    world.test().frames(1);
    EXPECT_EQ(copies, 1);
    world.test().frames(1);
    EXPECT_EQ(copies, 1);
}

TEST_F(PersistentDataManagerTest, WithoutTheComponentTheAccessorSaysSo) {
    Engine::LogCapture log;
    EXPECT_EQ(PersistentDataManager::getInst(), nullptr);
    EXPECT_TRUE(
        log.contains("error: PersistentDataManager not present in the scene. Please add GameManager object"));
    EXPECT_TRUE(PersistentDataManager::SDOData().IsEmpty());
}

TEST(PersistentDataManagerEnd, LeavingTheEngineUnregistersEverything) {
    const auto user = std::make_shared<SavedRecordUser>();
    GrandManager::attachBean(Vellicor::Bean::BeanRef::of(user));
    {
        // The inner block ends the engine while the bean lives on, so the emptied fields can still
        // be read afterwards.
        SaveTest::SaveWorld world;
        world.test().runtime().createObject("PersistentManager").AddComponent<PersistentDataManager>();
        EXPECT_TRUE(user->_data);
        EXPECT_TRUE(user->dataManager);
    }
    EXPECT_FALSE(user->_data);
    EXPECT_FALSE(user->dataManager);
    EXPECT_EQ(PersistentDataManager::existing(), nullptr);
    EXPECT_EQ(PersistentDataManager::Instance(), nullptr);
    GrandManager::deattachBean(Vellicor::Bean::BeanRef::of(user));
}

}  // namespace
