#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/framework/BeanRef.h"

class InventoryManager;
class ShuttleTaskManager;
class EventManager;
class IncubatorManager;
class ZooManager;

namespace Vellicor::Observer {
class Publisher;
}

namespace Vellicor::Managers {

class PauseManager;
class MusicManager;

// The service locator and bean container: owns the bus and the long-lived managers for the whole process,
// keeps the registered beans, fills their injected fields and subscribes their handlers.
class GrandManager {
    struct Key {
        explicit Key() = default;
    };

public:
    explicit GrandManager(Key);
    ~GrandManager();
    GrandManager(const GrandManager&) = delete;
    GrandManager& operator=(const GrandManager&) = delete;

    // Created on first use from any thread; never destroyed.
    static GrandManager& getInst();

    static Observer::Publisher& Publisher();
    static ::InventoryManager& InventoryManager();
    static ::ShuttleTaskManager& ShuttleTaskManager();
    static ::EventManager& EventManager();
    static ::IncubatorManager& Incubator();
    static Managers::PauseManager& PauseManager();
    static ::ZooManager& ZooManager();

    // The board's per-frame step.
    static void tick(float inDeltaTime);

    static void attachBean(const Bean::BeanRef& inBean);
    static void deattachBean(const Bean::BeanRef& inBean);
    // A bean component's destructor: detaches it if it is still registered, without creating the locator.
    static void deattachDestroyed(const Engine::Component& inComponent);

    void attachBeanTo(const Bean::BeanRef& inBean);
    void deattachBeanTo(const Bean::BeanRef& inBean);

    Managers::MusicManager& music() const { return *musicManager; }

private:
    class BuildingScope;

    void subsribe(const Bean::BeanRef& inBean);
    void unsubsribe(const Bean::BeanRef& inBean);
    // Fills inTarget's injected fields that ask for what inSource provides.
    static void setClassInstance(const Bean::BeanRef& inTarget, const Bean::BeanRef& inSource);
    static void removeClassInstance(const Bean::BeanRef& inTarget, const void* inLeavingIdentity);
    bool shouldSubscribe(const Bean::BeanRef& inBean) const;
    bool isRegistered(const Bean::BeanRef& inBean) const;
    std::string beansText() const;
    void assertMainThread() const;

    // Published once built; the building thread reaches the instance under construction through
    // `building`, which its managers need while the constructor runs.
    static std::atomic<GrandManager*> inst;
    static std::mutex Instancelock;
    static thread_local GrandManager* building;

    std::unique_ptr<Observer::Publisher> publisher;
    std::shared_ptr<::InventoryManager> inventory;
    std::shared_ptr<::ShuttleTaskManager> shuttle;
    std::shared_ptr<::EventManager> eventManager;
    std::shared_ptr<::IncubatorManager> incubator;
    std::shared_ptr<Managers::PauseManager> pause;
    std::shared_ptr<::ZooManager> zoo;
    std::shared_ptr<Managers::MusicManager> musicManager;
    std::vector<Bean::BeanRef> beans;
    std::vector<const void*> subs;
};

}  // namespace Vellicor::Managers
