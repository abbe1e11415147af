#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "game/framework/ISubcriber.h"
#include "game/framework/Mail.h"
#include "game/framework/MyDelegate.h"

namespace Vellicor::Observer {

// The game's one mail bus. Delivery, subscription and the drain belong to the main thread; only
// sendToMainThreadMail may be called from any thread.
//
// The queue of the next drain is the main thread's own: copies and the drain thread's own postings go
// into it without a lock. Other threads post into an inbox guarded by a mutex, which the main thread
// takes into the queue, in order and by the same replace-in-place rule, before it next reads or writes
// the queue; so the queue behaves as one mutex-guarded list that every thread shares.
class Publisher {
public:
    class SubcriberMediator;

    Publisher();
    Publisher(const Publisher&) = delete;
    Publisher& operator=(const Publisher&) = delete;

    // Appends, unless this subscriber is already in the name's list.
    void addSub(MailEnum inMailName, std::shared_ptr<ISubcriber> inTarget);
    // Removes the first occurrence; nothing when absent.
    void removeSub(MailEnum inMailName, const ISubcriber* inTarget);
    // Removes every mediator whose owner is inOwner, from every name.
    void removeAllEventMediatorOwner(const void* inOwner);

    // Delivers at once and queues one copy per frame under the name | AFTER_TICK (the first one's data
    // stays).
    void sendMail(const Mail& inMail);
    void sendMail(MailEnum inMailName, MailData inData = {}, MailData inTarget = {});
    // Queues for the next drain; a later mail of the same name replaces a queued one in place. Any thread.
    void sendToMainThreadMail(MailEnum inMailName, MailData inData = {}, MailData inTarget = {});

    // The drain, once per frame: delivers what was queued before it began.
    void tick();

    // The engine's main thread when a runtime runs, else the thread that created the bus.
    bool onMainThread() const;

private:
    using SubscriberList = std::vector<std::shared_ptr<ISubcriber>>;
    // Plain names and their copies under AFTER_TICK; other values are looked up in the map.
    static constexpr std::size_t kIndexedNames = 512;

    SubscriberList* listOf(MailEnum inMailName);
    void sendMailNow(const Mail& inMail);
    void deliver(ISubcriber& inSubscriber, const Mail& inMail) const;
    // Erases one entry of a list; during a delivery the subscriber is kept alive until it ends.
    void erase(SubscriberList& inList, SubscriberList::iterator inAt);
    // Moves what other threads posted into lastTickMails; a no-op while they posted nothing.
    void takePosted();
    void assertMainThread() const;

    std::map<MailEnum, SubscriberList> subsribers;
    // Subscribers removed while a delivery runs: the running one may be among them, so they live until
    // the outermost delivery ends. This holds them instead of a strong reference taken per call.
    int deliveries = 0;
    SubscriberList leaving;
    // Where each indexed name's list lives in subsribers (map nodes never move, lists are never removed),
    // so delivery does not search the map.
    std::array<SubscriberList*, kIndexedNames> listIndex{};
    // The next drain's queue; main thread only.
    std::vector<Mail> lastTickMails;
    // The storage of the last drained batch, reused so that a frame's drain does not allocate.
    std::vector<Mail> spareBatch;
    // Other threads' postings, waiting to be taken into lastTickMails.
    std::mutex postedMailsLock;
    std::vector<Mail> postedMails;
    std::atomic<bool> hasPosted{false};
    // The thread that drained last: its own postings may go straight into lastTickMails. Until the first
    // drain every posting goes through the inbox.
    std::atomic<std::thread::id> drainThread{};
    std::thread::id mainThread;
};

// Adapts one bean handler to the bus; its owner is the bean, by identity.
class Publisher::SubcriberMediator final : public ISubcriber {
    struct Key {};

public:
    // A mediator subscribed to inMailEnum on GrandManager::Publisher(), or on the given bus.
    static std::shared_ptr<SubcriberMediator> create(Managers::MyDelegate inMethod, MailEnum inMailEnum,
                                                     const void* inOwner);
    static std::shared_ptr<SubcriberMediator> create(Publisher& inBus, Managers::MyDelegate inMethod,
                                                     MailEnum inMailEnum, const void* inOwner);

    SubcriberMediator(Key, Managers::MyDelegate inMethod, const void* inOwner);

    void sendMail(const Mail& inMail) override;
    const void* getOwner() const { return owner; }

private:
    Managers::MyDelegate method;
    const void* owner;
};

}  // namespace Vellicor::Observer
