/*
 * Delivers mails to subscribers by name, at once and again at the next tick. sendMail calls the
 * subscribers directly, then queues one copy with AFTER_TICK set; other threads leave mails in
 * postedMails under a lock, and takePosted moves them to lastTickMails, which tick drains.
 * Subscriptions and deliveries belong to the main thread, and removals made during a delivery keep
 * the subscriber alive until the outermost one ends.
 */
#include "game/framework/Publisher.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "game/framework/GrandManager.h"
#include "platform/core/MainThreadCheck.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"

namespace Vellicor::Observer {

// Remembers the constructing thread, which onMainThread falls back on when no Runtime is current.
Publisher::Publisher() : mainThread(std::this_thread::get_id()) {}

namespace {

// The posting rule: a mail replaces a queued one of the same name in place, else joins the end.
void replaceOrAppend(std::vector<Mail>& inQueue, Mail&& inMail) {
    for (Mail& queued : inQueue) {
        if (queued.name == inMail.name) {
            queued = std::move(inMail);
            return;
        }
    }
    inQueue.push_back(std::move(inMail));
}

}  // namespace

void Publisher::addSub(MailEnum inMailName, std::shared_ptr<ISubcriber> inTarget) {
    assertMainThread();
    if (!inTarget) return;
    const auto [entry, created] = subsribers.try_emplace(inMailName);
    SubscriberList& list = entry->second;
    // The index keeps the address of the list inside the map, so an entry must stay in place once
    // created; removing subscribers empties the list but leaves the entry.
    if (const auto index = static_cast<std::uint32_t>(inMailName); created && index < kIndexedNames)
        listIndex[index] = &list;
    const auto same = [&](const std::shared_ptr<ISubcriber>& s) { return s.get() == inTarget.get(); };
    // Subscribing the same object twice to a name is ignored, so it does not get a mail twice.
    if (std::any_of(list.begin(), list.end(), same)) return;
    list.push_back(std::move(inTarget));
}

void Publisher::removeSub(MailEnum inMailName, const ISubcriber* inTarget) {
    assertMainThread();
    SubscriberList* list = listOf(inMailName);
    if (!list) return;
    const auto at =
        std::find_if(list->begin(), list->end(), [&](const auto& s) { return s.get() == inTarget; });
    if (at != list->end()) erase(*list, at);
}

void Publisher::removeAllEventMediatorOwner(const void* inOwner) {
    assertMainThread();
    for (auto name = subsribers.rbegin(); name != subsribers.rend(); ++name) {
        SubscriberList& list = name->second;
        // Walking backwards means an erase shifts only entries already visited; an empty list is
        // skipped by the first test.
        for (std::size_t i = list.size(); i-- > 0;) {
            const auto* mediator = dynamic_cast<const SubcriberMediator*>(list[i].get());
            if (mediator && mediator->getOwner() == inOwner) erase(list, list.begin() + static_cast<long>(i));
        }
    }
}

void Publisher::sendMail(const Mail& inMail) {
    sendMailNow(inMail);
    // Posted mails are taken in first so that they stand ahead of this copy in the queue.
    takePosted();
    // The first copy of a frame wins: CHANGE_FUEL (12) sent twice queues a single 268 carrying the
    // first mail's data. Posted mails follow the opposite rule and replace.
    const MailEnum copyName = inMail.name | MailEnum::AFTER_TICK;
    for (const Mail& queued : lastTickMails)
        if (queued.name == copyName) return;
    lastTickMails.push_back(Mail{copyName, inMail.target, inMail.data});
}

void Publisher::sendMail(MailEnum inMailName, MailData inData, MailData inTarget) {
    // Callers give data before target, but Mail declares target before data, so the order is
    // swapped here.
    sendMail(Mail{inMailName, std::move(inTarget), std::move(inData)});
}

void Publisher::sendToMainThreadMail(MailEnum inMailName, MailData inData, MailData inTarget) {
    Mail mail{inMailName, std::move(inTarget), std::move(inData)};
    // The draining thread writes lastTickMails directly; taking posted mails first lets this newer
    // one replace an older one of the same name.
    if (std::this_thread::get_id() == drainThread.load(std::memory_order_relaxed)) {
        takePosted();
        replaceOrAppend(lastTickMails, std::move(mail));
        return;
    }
    const std::lock_guard lock(postedMailsLock);
    replaceOrAppend(postedMails, std::move(mail));
    hasPosted.store(true, std::memory_order_release);
}

void Publisher::tick() {
    assertMainThread();
    drainThread.store(std::this_thread::get_id(), std::memory_order_relaxed);
    takePosted();
    // Swapping the queue out means mails queued by handlers wait for the next tick instead of
    // growing the batch being walked. The emptied vector is kept to reuse its memory.
    std::vector<Mail> batch = std::move(spareBatch);
    batch.swap(lastTickMails);
    // Uses sendMailNow, so delivering a copy does not queue another copy.
    for (const Mail& mail : batch)
        sendMailNow(mail);
    batch.clear();
    spareBatch = std::move(batch);
}

void Publisher::takePosted() {
    // Spares the mutex when nothing is posted; a mail posted just after this test waits for the
    // next call.
    if (!hasPosted.load(std::memory_order_acquire)) return;
    const std::lock_guard lock(postedMailsLock);
    for (Mail& posted : postedMails)
        replaceOrAppend(lastTickMails, std::move(posted));
    postedMails.clear();
    // Reset while the lock is still held, so a concurrent post cannot have its flag wiped out.
    hasPosted.store(false, std::memory_order_relaxed);
}

Publisher::SubscriberList* Publisher::listOf(MailEnum inMailName) {
    // Negative names wrap to large values and take the map.
    if (const auto index = static_cast<std::uint32_t>(inMailName); index < kIndexedNames)
        return listIndex[index];
    const auto found = subsribers.find(inMailName);
    return found == subsribers.end() ? nullptr : &found->second;
}

void Publisher::sendMailNow(const Mail& inMail) {
    assertMainThread();
    const SubscriberList* list = listOf(inMail.name);
    if (!list) return;
    // The list outlives the loop; its length is read anew each step because handlers may subscribe and
    // unsubscribe. A subscriber that removes itself stays alive in `leaving` until the delivery ends.
    ++deliveries;
    // A subscriber that a handler adds to this name goes to the end of the list and can still
    // receive this mail.
    for (std::size_t i = 0; i < list->size(); ++i)
        deliver(*(*list)[i], inMail);
    // Handlers may send mails themselves, so only the outermost delivery releases the removed
    // subscribers.
    if (--deliveries == 0 && !leaving.empty()) {
        const SubscriberList gone = std::move(leaving);  // their destructors may use the bus again
        leaving.clear();
    }
}

void Publisher::erase(SubscriberList& inList, SubscriberList::iterator inAt) {
    // Outside a delivery the list's reference is simply dropped.
    if (deliveries > 0) leaving.push_back(std::move(*inAt));
    inList.erase(inAt);
}

void Publisher::deliver(ISubcriber& inSubscriber, const Mail& inMail) const {
    // One failing handler must not cost the other subscribers their mail, nor the drain its batch.
    try {
        inSubscriber.sendMail(inMail);
    } catch (const std::exception& e) {
        Engine::Log::error("sendMail Error {}: {}", toString(inMail.name), e.what());
    } catch (...) {
        Engine::Log::error("sendMail Error {}: unknown failure", toString(inMail.name));
    }
}

bool Publisher::onMainThread() const {
    return Engine::Runtime::hasCurrent() ? Engine::Runtime::current().isMainThread()
                                         : std::this_thread::get_id() == mainThread;
}

void Publisher::assertMainThread() const {
    Engine::MainThreadCheck::require(onMainThread(), "The mail bus (sendMail, a subscription, the drain)");
}

std::shared_ptr<Publisher::SubcriberMediator> Publisher::SubcriberMediator::create(
    Managers::MyDelegate inMethod, MailEnum inMailEnum, const void* inOwner) {
    return create(Managers::GrandManager::Publisher(), std::move(inMethod), inMailEnum, inOwner);
}

std::shared_ptr<Publisher::SubcriberMediator> Publisher::SubcriberMediator::create(
    Publisher& inBus, Managers::MyDelegate inMethod, MailEnum inMailEnum, const void* inOwner) {
    auto mediator = std::make_shared<SubcriberMediator>(Key{}, std::move(inMethod), inOwner);
    // The bus shares ownership, so the handler stays subscribed even if the caller discards the
    // returned pointer.
    inBus.addSub(inMailEnum, mediator);
    return mediator;
}

Publisher::SubcriberMediator::SubcriberMediator(Key, Managers::MyDelegate inMethod, const void* inOwner)
    : method(std::move(inMethod)), owner(inOwner) {}

void Publisher::SubcriberMediator::sendMail(const Mail& inMail) {
    // Calling an empty std::function would throw, so a mediator without a method ignores its
    // mails.
    if (method) method(inMail);
}

}  // namespace Vellicor::Observer
