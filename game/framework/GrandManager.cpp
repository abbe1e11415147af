/*
 * Builds the process-wide container on first use, then wires beans into each other as they come
 * and go. Attaching subscribes a bean's mail handlers and fills injected fields in both directions
 * between it and the beans already registered; detaching takes both back. Beans are matched by
 * identity throughout: in the registered list, in the subscribed list, as owner of their handlers
 * in the publisher and as the source noted in each filled field. Attach and detach require the
 * main thread, while fetching the container takes a lock only until it has been published.
 */
#include "game/framework/GrandManager.h"

#include <algorithm>

#include "features/calendar/DayManager.h"
#include "features/calendar/EventManager.h"
#include "features/incubator/BiomeManager.h"
#include "features/incubator/IncubatorManager.h"
#include "features/inventory/BoosterManager.h"
#include "features/inventory/InventoryManager.h"
#include "features/offers/OfferManager.h"
#include "features/offers/OfferRepository.h"
#include "features/shuttle/ShuttleTaskManager.h"
#include "features/store/InAppManager.h"
#include "features/trophies/TrophyManager.h"
#include "features/trophies/TrophyRepositories.h"
#include "features/zoo/ZooManager.h"
#include "game/audio_text/MusicManager.h"
#include "game/audio_text/PauseManager.h"
#include "game/board/CreatureManager.h"
#include "game/board/DataService.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/Publisher.h"
#include "platform/core/MainThreadCheck.h"
#include "platform/log/Log.h"
#include "services/analytics/AnalyticsService.h"

namespace Vellicor::Managers {

using Bean::BeanRef;
using Bean::BeanTable;

std::atomic<GrandManager*> GrandManager::inst{nullptr};
std::mutex GrandManager::Instancelock;
// Set only on the thread that is running the constructor, so other threads never see the container
// half built and wait on the lock instead.
thread_local GrandManager* GrandManager::building = nullptr;

// Clears the building thread's pointer however the construction ends.
class GrandManager::BuildingScope {
public:
    BuildingScope() = default;
    ~BuildingScope() { building = nullptr; }
    BuildingScope(const BuildingScope&) = delete;
    BuildingScope& operator=(const BuildingScope&) = delete;
};

GrandManager& GrandManager::getInst() {
    if (GrandManager* ready = inst.load(std::memory_order_acquire)) return *ready;
    // A manager constructor that asks for the container arrives here while this same thread holds
    // Instancelock. Returning the unfinished object avoids locking a non-recursive mutex twice.
    if (building) return *building;
    const std::lock_guard lock(Instancelock);
    // Another thread may have finished building while this one waited for the lock.
    if (GrandManager* ready = inst.load(std::memory_order_acquire)) return *ready;
    Engine::Log::info("new GrandManager");
    const BuildingScope scope;
    auto created = std::make_unique<GrandManager>(Key{});
    // Released on purpose: the locator lives to the end of the process, and components destroyed while
    // the process exits still detach through it.
    GrandManager* published = created.release();
    // The release store pairs with the acquire loads, so a thread that sees the pointer also sees
    // the members the constructor filled.
    inst.store(published, std::memory_order_release);
    return *published;
}

GrandManager::GrandManager(Key) {
    // Must come before any member is created, because it is what getInst returns to code called
    // from the constructors below. The publisher follows first, so it is there for mail or
    // subscriptions those constructors start.
    building = this;
    publisher = std::make_unique<Observer::Publisher>();
    inventory = std::make_shared<::InventoryManager>();
    shuttle = std::make_shared<::ShuttleTaskManager>();
    eventManager = std::make_shared<::EventManager>();
    incubator = std::make_shared<::IncubatorManager>();
    pause = std::make_shared<Managers::PauseManager>();
    zoo = std::make_shared<::ZooManager>();
    musicManager = std::make_shared<Managers::MusicManager>();

    // Braced lists run in order, so the offer manager (which registers the offer rules at once) is
    // created after the creature manager and the offer repository, and before any of these registers.
    const std::vector<BeanRef> registration = {
        BeanRef::of(zoo),
        BeanRef::of(pause),
        BeanRef::of(musicManager),
        BeanRef::of(inventory),
        BeanRef::of(incubator),
        BeanRef::of(std::make_shared<::CreatureManager>()),
        BeanRef::of(std::make_shared<::OfferRepository>()),
        BeanRef::of(std::make_shared<::OfferManager>()),
        BeanRef::of(std::make_shared<Managers::AnalyticsService>()),
        BeanRef::of(std::make_shared<::DayManager>()),
        BeanRef::of(std::make_shared<::DataService>()),
        BeanRef::of(std::make_shared<::InAppManager>()),
        BeanRef::of(std::make_shared<::TrophyManager>()),
        BeanRef::of(std::make_shared<::TrophyRepositories>()),
        BeanRef::of(std::make_shared<::BoosterManager>()),
        BeanRef::of(std::make_shared<::BiomeManager>()),
    };
    // Each bean is wired to the ones attached before it, so by the end every pair in the list has
    // been tried both ways. The beans list then holds copies of the handles, which keep these
    // records alive after the local vector goes.
    for (const BeanRef& bean : registration)
        attachBeanTo(bean);
}

GrandManager::~GrandManager() = default;

Observer::Publisher& GrandManager::Publisher() {
    return *getInst().publisher;
}
::InventoryManager& GrandManager::InventoryManager() {
    return *getInst().inventory;
}
::ShuttleTaskManager& GrandManager::ShuttleTaskManager() {
    return *getInst().shuttle;
}
::EventManager& GrandManager::EventManager() {
    return *getInst().eventManager;
}
::IncubatorManager& GrandManager::Incubator() {
    return *getInst().incubator;
}
Managers::PauseManager& GrandManager::PauseManager() {
    return *getInst().pause;
}
::ZooManager& GrandManager::ZooManager() {
    return *getInst().zoo;
}

void GrandManager::tick(float inDeltaTime) {
    getInst().eventManager->tick(inDeltaTime);
}

void GrandManager::attachBean(const BeanRef& inBean) {
    getInst().attachBeanTo(inBean);
}
void GrandManager::deattachBean(const BeanRef& inBean) {
    getInst().deattachBeanTo(inBean);
}

void GrandManager::deattachDestroyed(const Engine::Component& inComponent) {
    // Reads the pointer directly because getInst would build a container just to detach from it.
    GrandManager* self = inst.load(std::memory_order_acquire);
    if (!self) return;
    // The search goes by component address because the caller is the base destructor: the subclass
    // part is already gone, and beanRef() is pure virtual there, so no handle can be made.
    const auto found = std::find_if(self->beans.begin(), self->beans.end(),
                                    [&](const BeanRef& b) { return b.component() == &inComponent; });
    if (found == self->beans.end()) return;
    const BeanRef leaving = *found;
    self->deattachBeanTo(leaving);
}

void GrandManager::attachBeanTo(const BeanRef& inBean) {
    assertMainThread();
    if (!inBean) return;
    // Comes before the registered check on purpose: a component first attached while inactive is
    // registered without handlers, and attaching it again once enabled has to add them.
    if (shouldSubscribe(inBean)) subsribe(inBean);
    if (isRegistered(inBean)) return;
    // Both directions are needed because either side may come first. If A injects B, this loop
    // fills A's field when B is already registered, and the next loop fills it when B is the one
    // arriving.
    for (const BeanRef& registered : beans)
        setClassInstance(inBean, registered);
    for (const BeanRef& registered : beans)
        setClassInstance(registered, inBean);
    beans.push_back(inBean);
}

void GrandManager::deattachBeanTo(const BeanRef& inBean) {
    assertMainThread();
    Engine::Log::info("deattachBeanTo: {} beans:{}", inBean ? "false" : "true", beansText());
    const auto found = std::find(beans.begin(), beans.end(), inBean);
    if (!inBean || found == beans.end()) return;
    // Kept until the end: the handle may own the bean.
    const BeanRef leaving = *found;
    // Erased before the loop so that the leaving bean's own fields are not visited; when it is
    // being destroyed, those fields may no longer exist.
    beans.erase(found);
    for (const BeanRef& remaining : beans)
        removeClassInstance(remaining, leaving.identity());
    unsubsribe(leaving);
}

void GrandManager::subsribe(const BeanRef& inBean) {
    // One subscription per identity, so a repeated attach does not make each handler run twice.
    if (std::find(subs.begin(), subs.end(), inBean.identity()) != subs.end()) return;
    subs.push_back(inBean.identity());
    for (const BeanTable::Handler& handler : inBean.table().handlers()) {
        MyDelegate method = [call = handler.call, fixed = handler.fixed, object = inBean.object(),
                             life = inBean.life(), tracked = inBean.tracked()](const Observer::Mail& mail) {
            // The lock keeps a tracked bean alive until its handler returns, and a tracked bean
            // that has died is skipped. An untracked bean has nothing to lock, so null says
            // nothing about it and the call goes ahead.
            const std::shared_ptr<void> keepAlive = life.lock();
            if (tracked && !keepAlive) return;
            call(object, mail, fixed);
        };
        // Identity is given as the owner so that unsubsribe can remove all of a bean's handlers in
        // one call.
        Observer::Publisher::SubcriberMediator::create(*publisher, std::move(method), handler.mail,
                                                       inBean.identity());
    }
}

void GrandManager::unsubsribe(const BeanRef& inBean) {
    const auto found = std::find(subs.begin(), subs.end(), inBean.identity());
    if (found == subs.end()) return;
    subs.erase(found);
    publisher->removeAllEventMediatorOwner(inBean.identity());
}

void GrandManager::setClassInstance(const BeanRef& inTarget, const BeanRef& inSource) {
    if (inTarget.identity() == inSource.identity()) return;
    for (const BeanTable::Injected& field : inTarget.table().injected()) {
        // Null when the source does not provide the field's type; otherwise the pointer is already
        // adjusted to that type, which matters for interfaces that do not start at the object's
        // own address.
        void* provided = inSource.table().castTo(inSource.object(), field.type);
        if (!provided) continue;
        // Aliases the source's owner: owning for shared records, a plain pointer otherwise.
        field.slot(inTarget.object())
            .assign(std::shared_ptr<void>(inSource.owner(), provided), inSource.identity());
    }
}

void GrandManager::removeClassInstance(const BeanRef& inTarget, const void* inLeavingIdentity) {
    for (const BeanTable::Injected& field : inTarget.table().injected()) {
        Bean::InjectBase& slot = field.slot(inTarget.object());
        // A field filled by another provider of the same type is left alone. A cleared field is
        // not refilled from the remaining beans; that takes a newly registered provider.
        if (slot.beanIdentity() == inLeavingIdentity) slot.clear();
    }
}

bool GrandManager::shouldSubscribe(const BeanRef& inBean) const {
    const auto* component = dynamic_cast<const Bean::BeanComponent*>(inBean.component());
    // Shared records and components that are not BeanComponents subscribe at once. A BeanComponent
    // that is not active and enabled is still registered and injected, but gets no mail yet.
    return !component || component->isActiveAndEnabled();
}

bool GrandManager::isRegistered(const BeanRef& inBean) const {
    return std::find(beans.begin(), beans.end(), inBean) != beans.end();
}

std::string GrandManager::beansText() const {
    std::string text = "[";
    for (std::size_t i = 0; i < beans.size(); ++i) {
        if (i > 0) text += ", ";
        text += beans[i].table().name();
    }
    return text + "]";
}

void GrandManager::assertMainThread() const {
    // Passes while there is no publisher, since it is the publisher that knows the main thread.
    Engine::MainThreadCheck::require(!publisher || publisher->onMainThread(), "The bean container");
}

}  // namespace Vellicor::Managers
